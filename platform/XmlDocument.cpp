#include "platform/XmlDocument.h"

#include "platform/AppError.h"
#include "platform/AtomicFile.h"
#include "platform/TextCodec.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <cctype>

namespace {

const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n";

// pugixml writer that collects UTF-8 output into a byte array.
struct ByteWriter : pugi::xml_writer {
    QByteArray data;
    void write(const void* bytes, size_t size) override {
        data.append(static_cast<const char*>(bytes), static_cast<qsizetype>(size));
    }
};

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

// XML 1.0 allows tab, LF, CR, everything from U+0020 but U+FFFE/U+FFFF, and whole surrogate pairs.
// pugixml writes control characters as decimal references ("&#1;"), which XML 1.0 forbids
// as well; text itself never yields "&#" since pugixml escapes "&".
QString withoutForbiddenCharacters(const QString& serialized) {
    static const QRegularExpression controlReference(QStringLiteral("&#(?!0?(?:9|10|13);)\\d{1,2};"));
    QString text = serialized;
    text.remove(controlReference);
    QString clean;
    clean.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            clean.append(c).append(text.at(++i));
        } else if (u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && !c.isSurrogate() && u != 0xFFFE && u != 0xFFFF)) {
            clean.append(c);
        }
    }
    return clean;
}

// A tree parsed in place from its UTF-8 text (the tree after the text: it goes first).
struct ParsedText {
    QByteArray utf8;
    pugi::xml_document tree;
};

// True when the text at p is a reference the cleaning above removes ("&#1;", not "&#13;").
bool isForbiddenReference(const unsigned char* p, const unsigned char* end) {
    if (end - p < 4 || p[0] != '&' || p[1] != '#' || !std::isdigit(p[2]))
        return false;
    const int digits = std::isdigit(p[3]) ? 2 : 1;
    if (end - p < 3 + digits || p[2 + digits] != ';')
        return false;
    const QByteArrayView number(p + 2, digits);
    return number != "9" && number != "09" && number != "10" && number != "13";
}

// True when serialized text needs none of the cleaning above (as nearly every document): valid
// UTF-8 without a character XML 1.0 forbids and without a reference to one. A large document
// then goes to GBK without passing through UTF-16.
bool isCleanXmlText(const QByteArray& utf8) {
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.constData());
    const auto* const end = p + utf8.size();
    while (p < end) {
        const unsigned char lead = *p;
        if (lead < 0x80) {
            if ((lead < 0x20 && lead != 0x9 && lead != 0xA && lead != 0xD) || (lead == '&' && isForbiddenReference(p, end)))
                return false;
            ++p;
            continue;
        }
        const int length = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
        if (length == 0 || end - p < length)
            return false;
        char32_t code = lead & (0x7F >> length);
        for (int i = 1; i < length; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (p[i] & 0x3F);
        }
        const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) || code == 0xFFFE || code == 0xFFFF)
            return false;
        p += length;
    }
    return true;
}

// Element and attribute names are written back as they are read: a name holding a character
// GBK lacks (or one XML forbids, which GBK lacks as well) would make every save of the document
// unreadable, so such a document is refused when it is read. Text may hold any character.
struct NameCheck : pugi::xml_tree_walker {
    QString unwritable;  // the first such name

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
    void check(const char* name) {
        if (unwritable.isEmpty() && !writable(name))
            unwritable = decoded(name);
    }
    bool for_each(pugi::xml_node& node) override {
        if (node.type() == pugi::node_element) {
            check(node.name());
            for (const pugi::xml_attribute& attribute : node.attributes())
                check(attribute.name());
        }
        return unwritable.isEmpty();  // the first one is enough
    }
};

QString lineAt(const QByteArray& utf8, qsizetype offset, int* lineNumber) {
    offset = std::clamp<qsizetype>(offset, 0, utf8.size());
    *lineNumber = static_cast<int>(utf8.left(offset).count('\n')) + 1;
    const qsizetype start = utf8.lastIndexOf('\n', offset - 1) + 1;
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
        throw AppError(QStringLiteral("无法读取文件“%1”：%2").arg(path, file.errorString()));
    loadFromBytes(file.readAll());
}

void XmlDocument::loadFromBytes(const QByteArray& bytes) {
    // Whitespace-only text is dropped (pugixml's default); comments and the DTD are skipped.
    const unsigned options = pugi::parse_default;
    pugi::xml_parse_result result;
    std::shared_ptr<pugi::xml_document> parsed;
    QByteArray label;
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
        result = parse->tree.load_buffer_inplace(parse->utf8.data(), static_cast<size_t>(parse->utf8.size()), options,
                                                 pugi::encoding_utf8);
        parsed = std::shared_ptr<pugi::xml_document>(parse, &parse->tree);
    }
    if (!result) {
        // The parse has changed the text in place: the failing line is read from the text as decoded.
        const QByteArray source = TextCodec::decodeToUtf8(bytes, label);
        int line = 0;
        const QString text = lineAt(source, static_cast<qsizetype>(result.offset), &line);
        throw AppError(QStringLiteral("%1\nLine: %2\n%3").arg(QString::fromUtf8(result.description())).arg(line).arg(text));
    }
    if (!parsed->document_element())
        throw AppError(QStringLiteral("XML文档没有根元素"));
    NameCheck names;
    parsed->traverse(names);
    if (!names.unwritable.isEmpty())
        throw AppError(QStringLiteral("XML文档的名称“%1”含有无法以GBK保存的字符").arg(names.unwritable));
    tree_ = std::move(parsed);
}

QByteArray XmlDocument::toBytes() const {
    QByteArray out(kDeclaration);
    if (!tree_)
        return out;
    ByteWriter writer;
    tree_->save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    if (isCleanXmlText(writer.data))
        out += TextCodec::utf8ToGbk(writer.data, TextCodec::Unmappable::CharReference);
    else
        out += TextCodec::toGbk(withoutForbiddenCharacters(QString::fromUtf8(writer.data)), TextCodec::Unmappable::CharReference);
    return out;
}

void XmlDocument::save(const QString& path) const {
    if (path.isEmpty())
        throw AppError(QStringLiteral("FileName cannot be blank"));
    const QByteArray bytes = toBytes();
    AtomicFile::write(path, [&](const QString& temp) {
        QFile file(temp);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
            throw AppError(QStringLiteral("无法写入文件“%1”：%2").arg(path, file.errorString()));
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
