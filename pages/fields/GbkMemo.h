#pragma once
#include <QPlainTextEdit>

namespace fields {

// A multi-line edit whose input limit counts GBK bytes, a line break counting as the two
// bytes CR LF it is stored as. Only the user's typing, pasting and dropping are cut to the
// limit (a paste cut says so), and lose the control characters a memo cannot hold; a text
// set from code is shown whole.
class GbkMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit GbkMemo(QWidget* parent = nullptr);

    void setMaxBytes(int bytes) { maxBytes_ = bytes; }  // 0: no limit
    int maxBytes() const { return maxBytes_; }

    // The text with its lines separated by CR LF, as documents hold it.
    QString text() const;
    // Accepts CR LF or LF line breaks.
    void setText(const QString& text);
    // The same as one edit of the user's that Ctrl+Z undoes (what Escape gives back), the
    // cursor at the start.
    void giveBack(const QString& text);

    // Byte length of a memo text as the limit counts it.
    static int byteLength(const QString& text);

signals:
    // The user changed the text by typing, pasting or dropping.
    void userEdited();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // Bytes still free for an insertion that replaces the current selection.
    int room() const;
    template <typename Fn>
    void editing(Fn&& fn);

    int maxBytes_ = 0;
};

}  // namespace fields
