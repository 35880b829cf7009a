/*
 * Keeps an in-memory tree of registry keys under HKEY_CLASSES_ROOT and HKEY_LOCAL_MACHINE, loaded
 * from and saved to a text file in the .reg format. load parses the whole file into m_roots and
 * sets a malformed file aside under a new name. createKey (when it creates a key), setValue and
 * deleteKey change the tree and then call persist, which rewrites the whole file from serialize
 * through a temporary file and a rename. Key and value names are looked up by a lowercased map
 * key, while each entry keeps the spelling it was first given. Results are Windows-style error
 * codes.
 */
#include "RegistryHive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// After trimming, the first non-blank, non-comment line must equal this exactly; serialize writes
// it first.
const char kHeader[] = "Windows Registry Editor Version 5.00";

// Any other root gives an empty string, which createKey and openKey use to reject the handle.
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

std::optional<uint32_t> rootFromName(const QString &name)
{
    if (name.compare(QLatin1String("HKEY_CLASSES_ROOT"), Qt::CaseInsensitive) == 0)
        return HKEY_CLASSES_ROOT;
    if (name.compare(QLatin1String("HKEY_LOCAL_MACHINE"), Qt::CaseInsensitive) == 0)
        return HKEY_LOCAL_MACHINE;
    return std::nullopt;
}

QStringList splitPath(const QString &path)
{
    // Empty segments are dropped, so "A\\\\B\\" and "A\\B" name the same key, and an empty path
    // names the root itself.
    return path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

// Folded names are the map keys, which makes every lookup case-insensitive.
QString fold(const QString &name) { return name.toLower(); }

// Backslash and quote get a backslash before them, so C:\x becomes "C:\\x"; readQuoted undoes this
// by taking whatever follows a backslash literally.
QString quoted(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out + QLatin1Char('"');
}

// A text value is written in the readable "name"="text" form only when that form gives back the
// very same bytes: one terminating NUL, no other NUL, valid UTF-8 without line breaks.
bool hasPlainTextForm(const RegValue &v)
{
    if (v.type != REG_SZ || v.data.isEmpty() || !v.data.endsWith('\0'))
        return false;
    const QByteArray body = v.data.chopped(1);
    if (body.contains('\0') || body.contains('\n') || body.contains('\r'))
        return false;
    // Invalid UTF-8 turns into replacement characters in fromUtf8, so the re-encoded bytes differ
    // and the value falls through to the hex form.
    return QString::fromUtf8(body).toUtf8() == body;
}

QString hexBytes(const QByteArray &data)
{
    QStringList parts;
    // Each byte becomes two lowercase hex digits; bytes 0x01 0xAB give "01,ab".
    for (char c : data)
        parts << QStringLiteral("%1").arg(uint8_t(c), 2, 16, QLatin1Char('0'));
    return parts.join(QLatin1Char(','));
}

void writeKey(QString &out, const QString &path, const RegKey &key)
{
    // Keys are written depth-first, each parent before its children, every block closed by a blank
    // line, with CRLF line endings.
    out += QLatin1Char('[') + path + QStringLiteral("]\r\n");
    for (const auto &[folded, v] : key.values) {
        // "@" stands for the unnamed default value, and parse reads it back as an empty name.
        const QString name = v.name.isEmpty() ? QStringLiteral("@") : quoted(v.name);
        if (hasPlainTextForm(v)) {
            out += name + QLatin1Char('=') + quoted(QString::fromUtf8(v.data.chopped(1)));
        } else if (v.type == REG_DWORD && v.data.size() == 4) {
            uint32_t n = 0;
            std::memcpy(&n, v.data.constData(), 4); // stored little-endian, as on the wire
            // A value of 0x1e is written as dword:0000001e; parseValueData insists on exactly
            // eight digits.
            out += name + QStringLiteral("=dword:%1").arg(n, 8, 16, QLatin1Char('0'));
        } else {
            // Any other type, or a DWORD whose data is not 4 bytes, goes out as hex(type) with the
            // type in hex, e.g. hex(7):…; text with an inner NUL lands here as hex(1).
            out += name + QStringLiteral("=hex(%1):").arg(v.type, 0, 16) + hexBytes(v.data);
        }
        out += QStringLiteral("\r\n");
    }
    out += QStringLiteral("\r\n");
    // Children come out in map order, that is, sorted by folded name.
    for (const auto &[folded, child] : key.children)
        writeKey(out, path + QLatin1Char('\\') + child.name, child);
}

// Reads a quoted string starting at text[pos] == '"'; returns the index after the closing quote.
std::optional<qsizetype> readQuoted(const QString &text, qsizetype pos, QString *out)
{
    out->clear();
    for (qsizetype i = pos + 1; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\\')) {
            // A backslash as the last character leaves nothing to escape, so the string counts as
            // unterminated.
            if (++i >= text.size())
                return std::nullopt;
            *out += text[i];
        } else if (c == QLatin1Char('"')) {
            // Callers check what follows the closing quote themselves.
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
    for (const QString &part : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        // Elements are trimmed and empty ones (such as after a trailing comma) are skipped;
        // anything above ff fails the whole list.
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
        // The closing quote must end the data; any text after it is rejected.
        if (!end || *end != data.size())
            return std::nullopt;
        v.type = REG_SZ;
        // The terminating NUL is stored so that hasPlainTextForm accepts the value and it is
        // written back in the same form.
        v.data = text.toUtf8() + '\0';
        return v;
    }
    if (data.startsWith(QLatin1String("dword:"), Qt::CaseInsensitive)) {
        const QString digits = data.mid(6);
        bool ok = false;
        const uint32_t n = digits.toUInt(&ok, 16);
        if (!ok || digits.size() != 8)
            return std::nullopt;
        v.type = REG_DWORD;
        // The four bytes of n are copied as laid out in memory, the same way writeKey reads them
        // back with memcpy.
        v.data = QByteArray(reinterpret_cast<const char *>(&n), 4);
        return v;
    }
    if (data.startsWith(QLatin1String("hex"), Qt::CaseInsensitive)) {
        const qsizetype colon = data.indexOf(QLatin1Char(':'));
        if (colon < 0)
            return std::nullopt;
        const QString kind = data.left(colon);
        v.type = 3; // plain "hex:" is binary data
        // For "hex(7)", mid(4, 6 - 5) takes "7", giving type 7; the type digits are hex.
        if (kind.size() > 3) {
            if (!kind.startsWith(QLatin1String("hex(")) || !kind.endsWith(QLatin1Char(')')))
                return std::nullopt;
            bool ok = false;
            v.type = kind.mid(4, kind.size() - 5).toUInt(&ok, 16);
            if (!ok)
                return std::nullopt;
        }
        // Everything after the first colon is the byte list.
        const auto bytes = parseHexList(data.mid(colon + 1));
        if (!bytes)
            return std::nullopt;
        v.data = *bytes;
        return v;
    }
    return std::nullopt;
}

RegKey &ensurePath(RegKey &root, const QStringList &parts)
{
    RegKey *key = &root;
    for (const QString &part : parts) {
        // Missing keys are created along the way; the spelling is recorded only on creation, so a
        // later path with other casing keeps the first spelling.
        auto [it, inserted] = key->children.try_emplace(fold(part));
        if (inserted)
            it->second.name = part;
        key = &it->second;
    }
    return *key;
}

} // namespace

RegistryHive::RegistryHive(QString filePath) : m_path(std::move(filePath)) {}

QString RegistryHive::defaultPath()
{
    // An unset or relative XDG_CONFIG_HOME falls back to ~/.config, as the XDG base directory
    // rules require.
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/rousewick/registry.reg");
}

std::optional<std::map<uint32_t, RegKey>> RegistryHive::parse(const QByteArray &bytes,
                                                              QString *error)
{
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xfeff)))
        text.remove(0, 1);
    // Join continuation lines ("...,\" followed by the rest on the next line).
    QStringList lines;
    QString pending;
    // A line ending in a backslash (unless it is a key header) is held, with the backslash
    // removed, and the next line is appended trimmed; "hex:01,\\" then "  02" becomes "hex:01,02".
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

    std::map<uint32_t, RegKey> roots;
    bool headerSeen = false;
    RegKey *current = nullptr;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        const QString where = QStringLiteral("line %1: ").arg(i + 1);
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (!headerSeen) {
            if (line != QLatin1String(kHeader)) {
                *error = where + QStringLiteral("expected \"%1\"").arg(QLatin1String(kHeader));
                return std::nullopt;
            }
            headerSeen = true;
            continue;
        }
        if (line.startsWith(QLatin1Char('['))) {
            if (!line.endsWith(QLatin1Char(']'))) {
                *error = where + QStringLiteral("unterminated key name");
                return std::nullopt;
            }
            QStringList parts = splitPath(line.mid(1, line.size() - 2));
            // "[HKEY_LOCAL_MACHINE]" alone leaves no parts, so values that follow go on the root
            // itself.
            const auto root = parts.isEmpty() ? std::nullopt : rootFromName(parts.takeFirst());
            if (!root) {
                *error = where + QStringLiteral("unknown root key");
                return std::nullopt;
            }
            // roots[*root] creates the root on first use; a key header that appears twice reopens
            // the same key, and its values merge.
            current = &ensurePath(roots[*root], parts);
            continue;
        }
        if (!current) {
            *error = where + QStringLiteral("value outside of any key");
            return std::nullopt;
        }
        QString name;
        qsizetype after = 0;
        if (line.startsWith(QLatin1Char('@'))) {
            after = 1;
        } else if (line.startsWith(QLatin1Char('"'))) {
            const auto end = readQuoted(line, 0, &name);
            if (!end) {
                *error = where + QStringLiteral("unterminated value name");
                return std::nullopt;
            }
            after = *end;
        } else {
            *error = where + QStringLiteral("not a key or a value: %1").arg(line.left(40));
            return std::nullopt;
        }
        // No space is allowed between the name and '='.
        if (after >= line.size() || line[after] != QLatin1Char('=')) {
            *error = where + QStringLiteral("missing '=' after the value name");
            return std::nullopt;
        }
        auto value = parseValueData(line.mid(after + 1).trimmed());
        if (!value) {
            *error = where + QStringLiteral("value data not understood");
            return std::nullopt;
        }
        value->name = name;
        // A later line with the same name (in any casing) replaces the earlier value.
        current->values[fold(name)] = *value;
    }
    // A file with only blank or comment lines fails here, so load sets it aside.
    if (!headerSeen) {
        *error = QStringLiteral("the file is empty or has no \"%1\" header")
                     .arg(QLatin1String(kHeader));
        return std::nullopt;
    }
    return roots;
}

RegistryHive::LoadResult RegistryHive::load(const QString &stamp)
{
    LoadResult result;
    // Cleared first, so a failed load leaves an empty hive rather than old contents.
    m_roots.clear();
    // An empty path makes the hive purely in-memory; persist is then a no-op too.
    if (m_path.isEmpty())
        return result;
    QFile file(m_path);
    // A missing file is not an error: the hive simply starts empty.
    if (!file.exists())
        return result;
    if (!file.open(QIODevice::ReadOnly)) {
        result.ok = false;
        result.error = QStringLiteral("%1 cannot be read: %2").arg(m_path, file.errorString());
        return result;
    }
    QString error;
    auto parsed = parse(file.readAll(), &error);
    file.close();
    if (parsed) {
        m_roots = std::move(*parsed);
        return result;
    }
    result.ok = false;
    result.error = error;
    // If the rename fails, setAsidePath comes back empty and the bad file stays at m_path, where
    // the next persist replaces it.
    result.setAsidePath = m_path + QStringLiteral(".bad-") + stamp;
    if (!QFile::rename(m_path, result.setAsidePath))
        result.setAsidePath.clear();
    return result;
}

QByteArray RegistryHive::serialize() const
{
    QString out = QLatin1String(kHeader) + QStringLiteral("\r\n\r\n");
    for (const auto &[root, key] : m_roots) {
        // A root with nothing under it is not worth a line.
        if (key.children.empty() && key.values.empty())
            continue;
        for (const auto &[folded, child] : key.children)
            writeKey(out, rootName(root) + QLatin1Char('\\') + child.name, child);
    }
    return out.toUtf8();
}

bool RegistryHive::persist()
{
    if (m_path.isEmpty())
        return true;
    const QByteArray bytes = serialize();
    const QFileInfo info(m_path);
    QString problem;
    const QString tmp = m_path + QStringLiteral(".tmp");
    if (!QDir().mkpath(info.absolutePath())) {
        problem = QStringLiteral("cannot create the folder %1").arg(info.absolutePath());
    } else {
        const QByteArray tmpName = QFile::encodeName(tmp);
        // Mode 0600 keeps the file private to its owner; O_TRUNC discards a temporary file left by
        // an interrupted earlier attempt.
        const int fd = ::open(tmpName.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) {
            problem = QStringLiteral("cannot write %1: %2").arg(tmp, QString::fromLocal8Bit(
                                                                         std::strerror(errno)));
        } else {
            qsizetype done = 0;
            // Partial writes are continued and EINTR is retried; any other error, or a write of
            // zero bytes, stops the loop with done short.
            while (done < bytes.size()) {
                const ssize_t n = ::write(fd, bytes.constData() + done, bytes.size() - done);
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0)
                    break;
                done += n;
            }
            // fsync before the rename, so the new name never points at data that is not yet on
            // disk.
            const bool written = done == bytes.size() && ::fsync(fd) == 0;
            ::close(fd);
            if (!written) {
                problem = QStringLiteral("cannot write %1").arg(tmp);
                ::unlink(tmpName.constData());
            } else if (m_beforeCommit && !m_beforeCommit()) {
                return false; // simulated crash: the temporary file stays, the old one too
            } else if (::rename(tmpName.constData(), QFile::encodeName(m_path).constData()) != 0) {
                problem = QStringLiteral("cannot replace %1").arg(m_path);
                ::unlink(tmpName.constData());
            } else {
                // Syncing the folder makes the rename itself survive a crash.
                const int dir = ::open(QFile::encodeName(info.absolutePath()).constData(),
                                       O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                if (dir >= 0) {
                    ::fsync(dir);
                    ::close(dir);
                }
                return true;
            }
        }
    }
    // Only the first failure for this hive is passed to the handler; later failures still return
    // false.
    if (!m_writeProblemReported && m_writeProblem) {
        m_writeProblemReported = true;
        m_writeProblem(problem);
    }
    return false;
}

const RegKey *RegistryHive::findKey(uint32_t root, const QString &path) const
{
    const auto r = m_roots.find(root);
    if (r == m_roots.end())
        return nullptr;
    const RegKey *key = &r->second;
    for (const QString &part : splitPath(path)) {
        const auto it = key->children.find(fold(part));
        if (it == key->children.end())
            return nullptr;
        key = &it->second;
    }
    return key;
}

RegKey *RegistryHive::findKey(uint32_t root, const QString &path)
{
    // The const overload does the walk; casting its result back is valid because this object is
    // non-const.
    return const_cast<RegKey *>(std::as_const(*this).findKey(root, path));
}

long RegistryHive::createKey(uint32_t root, const QString &path)
{
    if (rootName(root).isEmpty())
        return ERROR_INVALID_HANDLE;
    // An existing key costs no write.
    if (findKey(root, path))
        return ERROR_SUCCESS;
    // Every missing key along the path is created.
    ensurePath(m_roots[root], splitPath(path));
    persist();
    return ERROR_SUCCESS;
}

long RegistryHive::openKey(uint32_t root, const QString &path) const
{
    if (rootName(root).isEmpty())
        return ERROR_INVALID_HANDLE;
    // The roots themselves always open.
    if (splitPath(path).isEmpty())
        return ERROR_SUCCESS;
    return findKey(root, path) ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
}

long RegistryHive::queryValue(uint32_t root, const QString &path, const QString &name,
                              uint32_t *type, QByteArray *data, uint32_t bufSize) const
{
    const RegKey *key = findKey(root, path);
    if (!key)
        return ERROR_FILE_NOT_FOUND;
    const auto it = key->values.find(fold(name));
    if (it == key->values.end())
        return ERROR_FILE_NOT_FOUND;
    if (type)
        *type = it->second.type;
    // An oversized value still reports its type but leaves data untouched; with bufSize 0, a
    // 4-byte DWORD gives ERROR_MORE_DATA and its type.
    if (uint32_t(it->second.data.size()) > bufSize)
        return ERROR_MORE_DATA;
    if (data)
        *data = it->second.data;
    return ERROR_SUCCESS;
}

long RegistryHive::setValue(uint32_t root, const QString &path, const QString &name,
                            uint32_t type, const QByteArray &data)
{
    RegKey *key = findKey(root, path);
    if (!key)
        return ERROR_FILE_NOT_FOUND;
    // A new value keeps the spelling of the name passed here; an existing one keeps its first
    // spelling.
    auto [it, inserted] = key->values.try_emplace(fold(name));
    if (inserted)
        it->second.name = name;
    it->second.type = type;
    it->second.data = data;
    persist();
    // The listener runs after persist, whatever persist returned, and gets the path and name
    // exactly as passed.
    if (m_changeListener)
        m_changeListener(root, path, name);
    return ERROR_SUCCESS;
}

long RegistryHive::deleteKey(uint32_t root, const QString &path)
{
    QStringList parts = splitPath(path);
    // An empty path would name a root, and roots cannot be deleted.
    if (parts.isEmpty())
        return ERROR_INVALID_HANDLE;
    const QString last = parts.takeLast();
    RegKey *parent = findKey(root, parts.join(QLatin1Char('\\')));
    // Erasing the child removes its whole subtree.
    if (!parent || parent->children.erase(fold(last)) == 0)
        return ERROR_FILE_NOT_FOUND;
    persist();
    return ERROR_SUCCESS;
}

void RegistryHive::setWriteProblemHandler(std::function<void(const QString &)> handler)
{
    m_writeProblem = std::move(handler);
}

void RegistryHive::setChangeListener(ChangeListener listener)
{
    m_changeListener = std::move(listener);
}

void RegistryHive::setBeforeCommitHook(std::function<bool()> hook)
{
    m_beforeCommit = std::move(hook);
}

} // namespace platform
