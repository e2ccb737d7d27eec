#include "platform/XmlDocument.h"

#include "platform/AppError.h"
#include "platform/AtomicFile.h"
#include "platform/FileFailure.h"
#include "platform/TextCodec.h"
#include "platform/XmlDocumentText.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>

namespace {

const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n";

// pugixml writer that collects UTF-8 output into a byte array.
struct ByteWriter : pugi::xml_writer {
    QByteArray data;
    void write(const void* bytes, size_t size) override {
        data.append(static_cast<const char*>(bytes), static_cast<qsizetype>(size));
    }
};

QByteArray serialized(const pugi::xml_document& tree) {
    ByteWriter writer;
    tree.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return writer.data;
}

// The encoding named in the XML declaration, or "" when there is none.
QByteArray declaredEncoding(const QByteArray& bytes) {
    if (!bytes.startsWith("<?xml"))
        return {};
    const qsizetype end = bytes.indexOf("?>");
    if (end < 0)
        return {};
    static const QRegularExpression re(QStringLiteral("encoding\\s*=\\s*[\"']([^\"']+)[\"']"));
    const auto m = re.match(QString::fromLatin1(bytes.left(end)));
    return m.hasMatch() ? m.captured(1).toLatin1() : QByteArray();
}

// UTF-16 or UTF-32, which pugixml recognises and converts itself; UTF-8 (with or without its
// byte order mark) goes through the codec, which checks it.
bool hasUtf16Or32Signature(const QByteArray& bytes) {
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") ||
           (bytes.size() >= 2 && (bytes[0] == 0 || bytes[1] == 0));
}

// A tree parsed in place from its UTF-8 text (the tree after the text: it goes first).
struct ParsedText {
    QByteArray utf8;
    pugi::xml_document tree;
};

// Element and attribute names are written back as they are read: a name holding a character
// GBK lacks (or one XML forbids, which GBK lacks as well) would make every save of the document
// unreadable, so such a document is refused when it is read. So is a CDATA section holding
// one, since no reference can stand in a CDATA section. Text may hold any character.
struct NameCheck {
    QString refusal;  // the message for the first such name or section

    static QString decoded(const char* name) {
        // Every character counts, a byte order mark at the start of the name and a cut-off
        // sequence at its end too.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        return utf8(name);
    }
    static bool writable(const char* name) {
        for (const char* p = name; *p; ++p)
            if (static_cast<unsigned char>(*p) >= 0x80)
                return TextCodec::fitsGbk(decoded(name));
        return true;
    }
    void checkName(const char* name) {
        if (refusal.isEmpty() && !writable(name))
            refusal = QStringLiteral("XML文档的名称“%1”含有无法以GBK保存的字符").arg(decoded(name));
    }
    void check(const pugi::xml_node& node) {
        if (node.type() == pugi::node_element) {
            checkName(node.name());
            for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute())
                checkName(a.name());
        } else if (node.type() == pugi::node_cdata && !writable(node.value())) {
            refusal = QStringLiteral("XML文档“%1”中的CDATA段含有无法以GBK保存的字符").arg(decoded(node.parent().name()));
        }
    }
    // Every node in document order, until the first refusal; a plain walk, as a large list has
    // hundreds of thousands of nodes.
    void walk(const pugi::xml_document& document) {
        pugi::xml_node node = document.first_child();
        while (node && refusal.isEmpty()) {
            check(node);
            if (pugi::xml_node child = node.first_child()) {
                node = child;
                continue;
            }
            while (node && !node.next_sibling())
                node = node.parent() == document ? pugi::xml_node() : node.parent();
            if (node)
                node = node.next_sibling();
        }
    }
};

QString lineAt(const QByteArray& utf8, qsizetype offset, int* lineNumber, int* column) {
    offset = std::clamp<qsizetype>(offset, 0, utf8.size());
    *lineNumber = static_cast<int>(utf8.left(offset).count('\n')) + 1;
    const qsizetype start = utf8.lastIndexOf('\n', offset - 1) + 1;
    *column = static_cast<int>(QString::fromUtf8(utf8.mid(start, offset - start)).size()) + 1;
    qsizetype end = utf8.indexOf('\n', offset);
    if (end < 0)
        end = utf8.size();
    return QString::fromUtf8(utf8.mid(start, end - start)).trimmed();
}

}  // namespace

void XmlDocument::reset() { tree_ = std::make_shared<pugi::xml_document>(); }

void XmlDocument::load(const QString& path) {
    if (path.isEmpty())
        throw AppError(QStringLiteral("FileName cannot be blank"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(FileFailure::cannotRead(path, FileFailure::readReasonAt(path)));
    loadFromBytes(file.readAll());
}

void XmlDocument::loadFromBytes(const QByteArray& bytes) {
    // Whitespace-only text is dropped (pugixml's default); comments and the DTD are skipped.
    const unsigned options = pugi::parse_default;
    pugi::xml_parse_result result;
    std::shared_ptr<pugi::xml_document> parsed;
    QByteArray label;
    bool readBack = true;  // whether the tree may need makeAsReadBack's work
    if (hasUtf16Or32Signature(bytes)) {
        parsed = std::make_shared<pugi::xml_document>();
        result = parsed->load_buffer(bytes.constData(), static_cast<size_t>(bytes.size()), options, pugi::encoding_auto);
    } else {
        label = declaredEncoding(bytes);
        // Parsed in place, with no copy of a large document's text: the tree points into the
        // text, which lives as long as the tree.
        auto parse = std::make_shared<ParsedText>();
        // Without a declaration the bytes must be UTF-8: pugixml would take any bytes as such.
        parse->utf8 = TextCodec::decodeToUtf8(bytes, label);
        readBack = XmlDocumentText::mayNeedReadBack(parse->utf8);  // before the parse changes the text
        result = parse->tree.load_buffer_inplace(parse->utf8.data(), static_cast<size_t>(parse->utf8.size()), options,
                                                 pugi::encoding_utf8);
        parsed = std::shared_ptr<pugi::xml_document>(parse, &parse->tree);
    }
    if (!result) {
        // The parse has changed the text in place: the failing line is read from the text as decoded.
        const QByteArray source = TextCodec::decodeToUtf8(bytes, label);
        int line = 0;
        int column = 0;
        const QString text = lineAt(source, static_cast<qsizetype>(result.offset), &line, &column);
        throw XmlParseError(QStringLiteral("%1\nLine: %2\n%3").arg(QString::fromUtf8(result.description())).arg(line).arg(text),
                            line, column);
    }
    if (!parsed->document_element())
        throw AppError(QStringLiteral("XML文档没有根元素"));
    // The tree holds from the start what every later load of its save will read.
    if (readBack)
        XmlDocumentText::makeAsReadBack(*parsed);
    NameCheck names;
    names.walk(*parsed);
    if (!names.refusal.isEmpty())
        throw AppError(names.refusal);
    tree_ = std::move(parsed);
}

QByteArray XmlDocument::toBytes() const {
    QByteArray out(kDeclaration);
    if (!tree_)
        return out;
    QByteArray utf8 = serialized(*tree_);
    if (!XmlDocumentText::isClean(utf8)) {
        // Dropped from a copy of the tree, never from the serialized text, where a dropped
        // character could join "]]" and ">" in a CDATA section into its end.
        pugi::xml_document copy;
        copy.reset(*tree_);
        XmlDocumentText::dropForbidden(copy);
        utf8 = serialized(copy);
    }
    utf8 = XmlDocumentText::withCrLfLineEnds(XmlDocumentText::withoutBlankTexts(utf8));
    out += TextCodec::utf8ToGbk(utf8, TextCodec::Unmappable::CharReference);
    return out;
}

void XmlDocument::save(const QString& path) const {
    if (path.isEmpty())
        throw AppError(QStringLiteral("FileName cannot be blank"));
    const QByteArray bytes = toBytes();
    AtomicFile::write(path, [&](const QString& temp) {
        QFile file(temp);
        errno = 0;
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
            const int number = errno;
            throw AppError(FileFailure::cannotWrite(path, FileFailure::writeReason(number, path)));
        }
    });
}

QString XmlDocument::rootName() const {
    return tree_ ? QString::fromUtf8(tree_->document_element().name()) : QString();
}

XmlNode XmlDocument::root() const {
    return tree_ ? XmlNode{tree_, tree_->document_element()} : XmlNode{};
}

XmlNode XmlDocument::ensureRoot(const QString& tag) {
    if (!tree_)
        reset();
    pugi::xml_node element = tree_->document_element();
    if (!element)
        element = tree_->append_child(tag.toUtf8().constData());
    return XmlNode{tree_, element};
}
