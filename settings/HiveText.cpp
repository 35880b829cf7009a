// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/HiveText.h"

#include <QByteArray>
#include <QCoreApplication>

#include <optional>

// The settings file's text: the layout of a registry export file, read and written.
namespace settings::hive
{

// Only the two roots the hive knows have a name; any other handle gives an empty string, which
// createKey and openKey take as an invalid root.
QString rootName(uint32_t root)
{
    switch (root) {
    case HKEY_CLASSES_ROOT:
        return QStringLiteral("HKEY_CLASSES_ROOT");
    case HKEY_LOCAL_MACHINE:
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    }
    return {};
}

QStringList splitPath(const QString &path)
{
    // Empty parts are dropped, so "a\\b\", "\a\b" and "a\b" all give ["a", "b"], and an empty or
    // all-backslash path gives no parts, meaning the root itself.
    return path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

QString fold(const QString &name)
{
    // The map key for children and values: "Run" and "RUN" fold to the same "run" and so name one
    // entry.
    return name.toLower();
}

QString tooBig(qint64 size)
{
    // Both sizes are shown in whole MiB, rounded down by the shift: a file of 300 MiB and a few
    // bytes reads as 300.
    return QCoreApplication::translate(
               "HiveText", "the file is %1 MiB, more than the %2 MiB a settings file may be")
        .arg(size >> 20)
        .arg(RegistryHive::MaxFileSize >> 20);
}

bool hasLineBreak(const QString &name)
{
    return name.contains(QLatin1Char('\n')) || name.contains(QLatin1Char('\r'));
}

RegKey &ensurePath(RegKey &root, const QStringList &parts)
{
    RegKey *key = &root;
    for (const QString &part : parts) {
        // A child's name is set only when try_emplace inserts it, so the first spelling stays:
        // after "Foo", a path through "FOO" reuses that key and it is still written as "Foo". No
        // parts returns root itself.
        auto [it, inserted] = key->children.try_emplace(fold(part));
        if (inserted)
            it->second.name = part;
        key = &it->second;
    }
    return *key;
}

} // namespace settings::hive

namespace settings
{

using namespace hive;

namespace
{

std::optional<uint32_t> rootFromName(const QString &name)
{
    // Matched without regard to case, so "hkey_local_machine" in a file is the same root; any
    // other name makes readKeyLine refuse the line.
    if (name.compare(QLatin1String("HKEY_CLASSES_ROOT"), Qt::CaseInsensitive) == 0)
        return HKEY_CLASSES_ROOT;
    if (name.compare(QLatin1String("HKEY_LOCAL_MACHINE"), Qt::CaseInsensitive) == 0)
        return HKEY_LOCAL_MACHINE;
    return std::nullopt;
}

// The writer works in UTF-8 bytes throughout: a settings file of tens of megabytes is saved at
// every Exit, and a detour through UTF-16 would double its cost.
void appendQuoted(QByteArray &out, QByteArrayView utf8)
{
    out += '"';
    for (const char c : utf8) {
        // Backslash and double quote are the only characters escaped; readQuoted takes any
        // character after a backslash as itself, so a name such as a"b comes back unchanged.
        if (c == '\\' || c == '"')
            out += '\\';
        out += c;
    }
    out += '"';
}

// A text value is written in the readable "name"="text" form only when that form gives back the
// very same bytes: one terminating NUL, no other NUL, valid UTF-8 without line breaks.
bool hasPlainTextForm(const RegValue &v)
{
    if (v.type != REG_SZ || v.data.isEmpty() || !v.data.endsWith('\0'))
        return false;
    const QByteArrayView body(v.data.constData(), v.data.size() - 1);
    for (const char c : body)
        if (c == '\0' || c == '\n' || c == '\r')
            return false;
    return body.isValidUtf8();
}

// Lowercase digits go into `digits` least significant first and come out reversed, zero-padded to
// `width`. The do-while gives "0" for zero with no width; 3 with width 2 gives "03". Sixteen slots
// hold the eight digits of a 32-bit value.
void appendHex(QByteArray &out, uint value, int width = 0)
{
    char digits[16];
    int n = 0;
    do {
        digits[n++] = "0123456789abcdef"[value & 0xf];
        value >>= 4;
    } while (value || n < width);
    while (n)
        out += digits[--n];
}

void writeValues(QByteArray &out, const RegKey &key)
{
    // Values come out in folded-name order, as the map keeps them; an empty name is the key's
    // default value, written as @.
    for (const auto &[folded, v] : key.values) {
        if (v.name.isEmpty())
            out += '@';
        else
            appendQuoted(out, v.name.toUtf8());
        if (hasPlainTextForm(v)) {
            out += '=';
            appendQuoted(out, QByteArrayView(v.data.constData(), v.data.size() - 1));
        } else if (v.type == REG_DWORD && v.data.size() == 4) {
            uint32_t n = 0;
            std::memcpy(&n, v.data.constData(), 4); // stored little-endian, as on the wire
            out += "=dword:";
            appendHex(out, n, 8);
        } else {
            // Anything else, text that fails hasPlainTextForm included, is kept byte for byte:
            // type 7 with bytes 1 and 255 gives hex(7):01,ff.
            out += "=hex(";
            appendHex(out, v.type);
            out += "):";
            for (qsizetype i = 0; i < v.data.size(); ++i) {
                if (i)
                    out += ',';
                appendHex(out, uint8_t(v.data[i]), 2);
            }
        }
        out += "\r\n";
    }
}

// Every key with values, and every key without children, gets its bracketed line with the full
// path; a key that only leads to others is implied by them. So a deep chain costs the length of
// its deepest path once, not once per level. Walked with an explicit stack: no depth limit here.
// The root gets a line only for values of its own.
void writeTree(QByteArray &out, const QString &rootPath, const RegKey &root)
{
    // One frame per key still being walked: `next` is its next child to visit, `pathLength` where
    // its own path ends in the shared `path` buffer.
    struct Frame {
        const RegKey *key;
        std::map<QString, RegKey>::const_iterator next;
        qsizetype pathLength; // of the path of this key in `path`
    };
    QByteArray path = rootPath.toUtf8();
    const auto section = [&](const RegKey &key) {
        out += '[';
        out += path;
        out += "]\r\n";
        writeValues(out, key);
        out += "\r\n";
    };
    if (!root.values.empty())
        section(root);
    std::vector<Frame> stack{{&root, root.children.begin(), path.size()}};
    while (!stack.empty()) {
        // `top` is used only before the push_back below, which may reallocate the vector.
        Frame &top = stack.back();
        if (top.next == top.key->children.end()) {
            stack.pop_back();
            continue;
        }
        const RegKey &child = (top.next++)->second;
        // Cuts `path` back to the parent's before adding this child: for root HKEY_LOCAL_MACHINE
        // with child a whose only content is a valueless leaf b, a gets no line and b is written
        // as [HKEY_LOCAL_MACHINE\a\b].
        path.truncate(top.pathLength);
        path += '\\';
        path += child.name.toUtf8();
        if (!child.values.empty() || child.children.empty())
            section(child);
        stack.push_back({&child, child.children.begin(), path.size()});
    }
}

// Reads a quoted string starting at text[pos] == '"'; returns the index after the closing quote.
std::optional<qsizetype> readQuoted(const QString &text, qsizetype pos, QString *out)
{
    // Each backslash is dropped and makes the next character literal; a backslash as the last
    // character, or no closing quote, gives nullopt.
    out->clear();
    for (qsizetype i = pos + 1; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\\')) {
            if (++i >= text.size())
                return std::nullopt;
            *out += text[i];
        } else if (c == QLatin1Char('"')) {
            return i + 1;
        } else {
            *out += c;
        }
    }
    return std::nullopt;
}

std::optional<QByteArray> parseHexList(const QString &list)
{
    QByteArray out;
    // Empty parts are skipped, so a trailing comma is accepted and "hex:" alone gives empty data.
    // Spaces a joined continuation leaves around a part are trimmed, and each part must read as
    // hex no greater than 0xff.
    for (const QString &part : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const uint b = part.trimmed().toUInt(&ok, 16);
        if (!ok || b > 0xff)
            return std::nullopt;
        out.append(char(b));
    }
    return out;
}

std::optional<RegValue> parseValueData(const QString &data)
{
    RegValue v;
    if (data.startsWith(QLatin1Char('"'))) {
        QString text;
        const auto end = readQuoted(data, 0, &text);
        // The closing quote must end the data, so "a"x is refused. The terminating NUL that
        // writeValues leaves out is added back.
        if (!end || *end != data.size())
            return std::nullopt;
        v.type = REG_SZ;
        v.data = text.toUtf8() + '\0';
        return v;
    }
    if (data.startsWith(QLatin1String("dword:"), Qt::CaseInsensitive)) {
        const QString digits = data.mid(6);
        bool ok = false;
        const uint32_t n = digits.toUInt(&ok, 16);
        // Exactly eight digits are required, so dword:2a is refused although toUInt would read it.
        if (!ok || digits.size() != 8)
            return std::nullopt;
        v.type = REG_DWORD;
        v.data = QByteArray(reinterpret_cast<const char *>(&n), 4);
        return v;
    }
    if (data.startsWith(QLatin1String("hex"), Qt::CaseInsensitive)) {
        const qsizetype colon = data.indexOf(QLatin1Char(':'));
        if (colon < 0)
            return std::nullopt;
        const QString kind = data.left(colon);
        // Plain "hex:" keeps type 3; a kind such as hex(7) replaces it with the hexadecimal number
        // between the parentheses.
        v.type = 3; // plain "hex:" is binary data
        if (kind.size() > 3) {
            if (!kind.startsWith(QLatin1String("hex(")) || !kind.endsWith(QLatin1Char(')')))
                return std::nullopt;
            bool ok = false;
            v.type = kind.mid(4, kind.size() - 5).toUInt(&ok, 16);
            if (!ok)
                return std::nullopt;
        }
        const auto bytes = parseHexList(data.mid(colon + 1));
        if (!bytes)
            return std::nullopt;
        v.data = *bytes;
        return v;
    }
    return std::nullopt;
}

// The file's lines with continuations ("...,\" and the rest on the next line) joined.
QStringList logicalLines(const QString &text)
{
    QStringList lines;
    QString pending;
    // Splitting on \n and chopping one \r reads both LF and CRLF files alike.
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (!pending.isEmpty())
            line = pending + line.trimmed();
        if (line.endsWith(QLatin1Char('\\')) && !line.startsWith(QLatin1Char('['))) {
            pending = line.chopped(1);
            continue;
        }
        pending.clear();
        lines << line;
    }
    return lines;
}

// "[ROOT\path]": the key is made and becomes the current one. Returns what is wrong, if anything.
QString readKeyLine(const QString &line, std::map<uint32_t, RegKey> &roots, RegKey **current)
{
    if (!line.endsWith(QLatin1Char(']')))
        return QCoreApplication::translate("HiveText", "unterminated key name");
    // The brackets are stripped and the path split, so "[HKEY_LOCAL_MACHINE]" alone names the root
    // and doubled backslashes add no levels.
    QStringList parts = splitPath(line.mid(1, line.size() - 2));
    const auto root = parts.isEmpty() ? std::nullopt : rootFromName(parts.takeFirst());
    if (!root)
        return QCoreApplication::translate("HiveText", "unknown root key");
    // Depth is counted below the root and checked before anything is made.
    if (parts.size() > RegistryHive::MaxKeyDepth)
        return QCoreApplication::translate("HiveText", "keys nested %1 deep, more than %2")
            .arg(parts.size())
            .arg(RegistryHive::MaxKeyDepth);
    *current = &ensurePath(roots[*root], parts);
    return {};
}

// "name"=data or @=data, stored into `key`. Returns what is wrong, if anything.
QString readValueLine(const QString &line, RegKey &key)
{
    QString name;
    qsizetype after = 0;
    if (line.startsWith(QLatin1Char('@'))) {
        after = 1;
    } else if (line.startsWith(QLatin1Char('"'))) {
        const auto end = readQuoted(line, 0, &name);
        if (!end)
            return QCoreApplication::translate("HiveText", "unterminated value name");
        after = *end;
    } else {
        return QCoreApplication::translate("HiveText", "not a key or a value: %1")
            .arg(line.left(40));
    }
    if (after >= line.size() || line[after] != QLatin1Char('='))
        return QCoreApplication::translate("HiveText", "missing '=' after the value name");
    auto value = parseValueData(line.mid(after + 1).trimmed());
    if (!value)
        return QCoreApplication::translate("HiveText", "value data not understood");
    value->name = name;
    // A later line with the same folded name replaces the whole value, its spelling included.
    key.values[fold(name)] = *value;
    return {};
}

} // namespace

std::optional<std::map<uint32_t, RegKey>> RegistryHive::parse(const QByteArray &bytes,
                                                              QString *error)
{
    if (bytes.size() > MaxFileSize) {
        *error = tooBig(bytes.size());
        return std::nullopt;
    }
    // Invalid UTF-8 is not refused here: QString::fromUtf8 replaces bad sequences. A leading byte
    // order mark is dropped before the header check.
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xfeff)))
        text.remove(0, 1);
    const QStringList lines = logicalLines(text);

    std::map<uint32_t, RegKey> roots;
    bool headerSeen = false;
    RegKey *current = nullptr;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        QString problem;
        // Length is checked on the joined, untrimmed line before anything else, so even an
        // over-long comment refuses the file. The number in an error counts joined lines from one.
        if (lines[i].size() > MaxLineLength) {
            problem = QCoreApplication::translate("HiveText", "longer than %1 characters")
                          .arg(MaxLineLength);
        } else if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) {
            continue;
        } else if (!headerSeen) {
            // The header must be the first line that is neither blank nor a comment, matched
            // exactly after trimming.
            headerSeen = line == QLatin1String(Header);
            if (!headerSeen)
                problem = QCoreApplication::translate("HiveText", "expected \"%1\"")
                              .arg(QLatin1String(Header));
        } else if (line.startsWith(QLatin1Char('['))) {
            problem = readKeyLine(line, roots, &current);
        } else if (!current) {
            problem = QCoreApplication::translate("HiveText", "value outside of any key");
        } else {
            problem = readValueLine(line, *current);
        }
        if (!problem.isEmpty()) {
            *error = QCoreApplication::translate("HiveText", "line %1: %2").arg(i + 1).arg(problem);
            return std::nullopt;
        }
    }
    if (!headerSeen) {
        *error =
            QCoreApplication::translate("HiveText", "the file is empty or has no \"%1\" header")
                .arg(QLatin1String(Header));
        return std::nullopt;
    }
    return roots;
}

QByteArray RegistryHive::serialize() const
{
    // Roots follow in the order of their handles; a root whose tree has no values and no children
    // adds nothing.
    QByteArray out = QByteArray(Header) + "\r\n\r\n";
    for (const auto &[root, key] : m_roots)
        writeTree(out, rootName(root), key);
    return out;
}

} // namespace settings
