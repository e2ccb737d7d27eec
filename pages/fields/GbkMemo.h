#pragma once
#include <QPlainTextEdit>

namespace fields {

// A multi-line edit whose input limit counts GBK bytes, a line break counting as the two
// bytes CR LF it is stored as. Only the user's typing and pasting are cut to the limit (a paste
// cut says so), and a drop the limit would cut is refused whole; what the user puts in loses the
// control characters a memo cannot hold. A text set from code is shown whole.
// Entered by Tab, Shift+Tab or a page move it keeps its text, nothing selected, the cursor where
// it was (at the start of a text just shown), as the desktop's multi-line fields do: a memo
// shows what a key would join. Each paste, and the typing of each visit, is one step for
// Ctrl+Z, which Ctrl+Y redoes as Ctrl+Shift+Z does; Ctrl+Tab and Ctrl+Shift+Tab leave the memo,
// as they leave a grid.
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

    // Entered by the keys or a page move: nothing selected, the cursor where it stands.
    void keepTextAtEntry();

    // Byte length of a memo text as the limit counts it.
    static int byteLength(const QString& text);

signals:
    // The user changed the text by typing, pasting or dropping, or dragged text out of it.
    void userEdited();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void dropEvent(QDropEvent* event) override;
    // A drag of the selection starts here, and moves it out when another field takes it.
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Bytes still free for an insertion that replaces the current selection.
    int room() const;
    // The same for one that replaces this text of the memo's.
    int roomReplacing(const QString& replaced) const;
    // Runs fn, a change of the user's, and reports it once when it changed the text.
    template <typename Fn>
    void editing(Fn&& fn);

    int maxBytes_ = 0;
    bool inEdit_ = false;  // a change of the user's is under way
};

}  // namespace fields
