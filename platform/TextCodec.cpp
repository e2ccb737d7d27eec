#include "platform/TextCodec.h"

#include "platform/AppError.h"

#include <QList>
#include <QStringDecoder>
#include <QStringView>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace {

// RAII around one iconv conversion descriptor.
class Iconv {
public:
    Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw AppError(QStringLiteral("不支持的字符编码：%1").arg(QString::fromLatin1(from)));
    }
    ~Iconv() { iconv_close(cd_); }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    // Converts as much as possible; returns false with errno set on a stop.
    bool convert(const char*& in, size_t& inLeft, QByteArray& out) {
        while (inLeft > 0) {
            // Straight into the output, with room for all of it as a rule: a large text passes
            // in one call, not in many short ones through a buffer of its own.
            const qsizetype used = out.size();
            const size_t room = inLeft * 2 + 16;
            out.resize(used + static_cast<qsizetype>(room));
            char* outPtr = out.data() + used;
            size_t outLeft = room;
            const size_t rc = iconv(cd_, const_cast<char**>(&in), &inLeft, &outPtr, &outLeft);
            const int error = errno;
            out.resize(outPtr - out.data());
            if (rc == static_cast<size_t>(-1) && error != E2BIG) {
                errno = error;
                return false;
            }
        }
        return true;
    }

private:
    iconv_t cd_;
};

// Code page 936 writes the euro sign as the single byte 0x80, which GB18030 lacks; GBK text
// (the original program's files and ours) holds it so.
constexpr unsigned char kCp936Euro = 0x80;

QByteArray utf8With(const char* charset, const QByteArray& bytes, bool cp936Euro = false) {
    Iconv cv("UTF-8", charset);
    const char* in = bytes.constData();
    size_t left = static_cast<size_t>(bytes.size());
    QByteArray utf8;
    utf8.reserve(bytes.size() * 3 / 2);
    while (!cv.convert(in, left, utf8)) {
        if (cp936Euro && static_cast<unsigned char>(*in) == kCp936Euro) {
            utf8.append("\xE2\x82\xAC");
            ++in;
            --left;
            continue;
        }
        const qsizetype offset = in - bytes.constData();
        throw AppError(QStringLiteral("文本不是有效的%1编码（第 %2 字节）")
                           .arg(QString::fromLatin1(charset))
                           .arg(offset));
    }
    return utf8;
}

QString decodeWith(const char* charset, const QByteArray& bytes) { return QString::fromUtf8(utf8With(charset, bytes)); }

QByteArray gbkToUtf8(const QByteArray& bytes) { return utf8With("GB18030", bytes, true); }

bool isGbkLabel(const QByteArray& name) {
    return name == "GB2312" || name == "GBK" || name == "GB18030" || name == "CP936" || name == "X-GBK";
}

// Length in bytes of the UTF-8 sequence that starts with lead.
int utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    return 4;
}

// True when the UTF-8 sequence at p is a tag character (U+E0000 to U+E007F: F3 A0 80..81 xx).
bool isTagCharacter(const char* p, const char* end) {
    return end - p >= 4 && p[0] == '\xF3' && p[1] == '\xA0' && (p[2] == '\x80' || p[2] == '\x81');
}

// The first tag character from p on, else end.
const char* findTagCharacter(const char* p, const char* end) {
    for (; (p = static_cast<const char*>(std::memchr(p, '\xF3', static_cast<size_t>(end - p)))); ++p)
        if (isTagCharacter(p, end))
            return p;
    return end;
}

// The character of the valid UTF-8 sequence at in, of length bytes. Decoded here: Qt's decoder
// drops a U+FEFF at the start of what it is given.
char32_t utf8Character(const char* in, int length) {
    const auto* p = reinterpret_cast<const unsigned char*>(in);
    char32_t code = length == 1 ? p[0] : p[0] & (0x7F >> length);
    for (int i = 1; i < length; ++i)
        code = (code << 6) | (p[i] & 0x3F);
    return code;
}

}  // namespace

namespace TextCodec {

QString fromGbk(const QByteArray& bytes) {
    // ASCII reads the same in GBK: names and markup need no converter of their own.
    if (std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return QString::fromLatin1(bytes);
    return QString::fromUtf8(gbkToUtf8(bytes));
}

QString decode(const QByteArray& bytes, const QByteArray& label) {
    const QByteArray name = label.trimmed().toUpper();
    if (isGbkLabel(name))
        return fromGbk(bytes);
    if (name.isEmpty() || name == "UTF-8" || name == "UTF8") {
        QStringDecoder decoder(QStringDecoder::Utf8);
        QString text = decoder.decode(bytes);
        if (decoder.hasError())
            throw AppError(QStringLiteral("文本不是有效的UTF-8编码"));
        return text;
    }
    return decodeWith(name.constData(), bytes);
}

QByteArray decodeToUtf8(const QByteArray& bytes, const QByteArray& label) {
    // A large document's text would otherwise pass through UTF-16 and back.
    if (isGbkLabel(label.trimmed().toUpper()))
        return gbkToUtf8(bytes);
    return decode(bytes, label).toUtf8();
}

QByteArray toGbk(const QString& text, Unmappable mode) { return utf8ToGbk(text.toUtf8(), mode); }

QByteArray utf8ToGbk(const QByteArray& utf8, Unmappable mode) {
    Iconv cv("CP936", "UTF-8");
    QByteArray out;
    out.reserve(utf8.size());
    const auto unmappable = [&](const char* at, int length) {
        const char32_t code = utf8Character(at, length);
        if (mode == Unmappable::Fail)
            throw AppError(QStringLiteral("字符“%1”(U+%2) 无法以GBK编码保存")
                               .arg(QString::fromUcs4(&code, 1))
                               .arg(static_cast<uint>(code), 4, 16, QLatin1Char('0')));
        out.append("&#x" + QByteArray::number(static_cast<uint>(code), 16).toUpper() + ';');
    };
    const char* in = utf8.constData();
    const char* const end = in + utf8.size();
    while (in < end) {
        // glibc's iconv skips the tag characters U+E0000 to U+E007F without a word: they are
        // taken out of its way.
        const char* const tag = findTagCharacter(in, end);
        size_t left = static_cast<size_t>(tag - in);
        while (!cv.convert(in, left, out)) {
            // iconv stopped at a character GBK lacks: in points at its UTF-8 sequence.
            const int length = std::min<int>(utf8SequenceLength(static_cast<unsigned char>(*in)), static_cast<int>(left));
            unmappable(in, length);
            in += length;
            left -= static_cast<size_t>(length);
        }
        if (tag < end) {
            unmappable(tag, 4);
            in = tag + 4;
        }
    }
    return out;
}

bool fitsGbk(const QString& text) {
    try {
        toGbk(text, Unmappable::Fail);
        return true;
    } catch (const AppError&) {
        return false;
    }
}

int gbkByteLength(const QString& text) {
    int bytes = 0;
    for (char32_t c : QStringView(text).toUcs4())
        bytes += c < 0x80 ? 1 : 2;
    return bytes;
}

QString truncateToGbkBytes(const QString& text, int maxBytes) {
    int bytes = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size();
        const int cost = text.at(i).unicode() < 0x80 ? 1 : 2;
        if (bytes + cost > maxBytes)
            break;
        bytes += cost;
        i += pair ? 2 : 1;
    }
    return text.left(i);
}

}  // namespace TextCodec
