// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

struct stat;

namespace settings
{

// Root handles and status codes keep the values the settings code was written against.
constexpr uint32_t HKEY_CLASSES_ROOT = 0x80000000u;
constexpr uint32_t HKEY_LOCAL_MACHINE = 0x80000002u;

constexpr uint32_t REG_NONE = 0;
constexpr uint32_t REG_SZ = 1;
constexpr uint32_t REG_DWORD = 4;

constexpr long ERROR_SUCCESS = 0;
constexpr long ERROR_FILE_NOT_FOUND = 2;
constexpr long ERROR_INVALID_HANDLE = 6;
constexpr long ERROR_INVALID_PARAMETER = 87;
constexpr long ERROR_MORE_DATA = 234;

struct RegValue {
    QString name; // as first written
    uint32_t type = REG_NONE;
    QByteArray data;
};

struct RegKey {
    QString name;                       // as first written
    std::map<QString, RegKey> children; // by lower-cased name
    std::map<QString, RegValue> values; // by lower-cased name
};

// The settings hive: a registry-like tree kept in memory and stored as a registry export text
// file. Every change is written through at once, atomically, so a crash never tears the file;
// changes made inside a Batch are written together, so a crash leaves all or none of them.
class RegistryHive
{
public:
    // What a settings file may be; past these it is refused (set aside), not read. Far beyond
    // what the program writes, and small enough that nothing can exhaust the stack or memory.
    static constexpr int MaxKeyDepth = 512;
    static constexpr qsizetype MaxLineLength = 1 << 20;      // 1 MiB
    static constexpr qint64 MaxFileSize = qint64(256) << 20; // 256 MiB

    // An empty path keeps the hive in memory only.
    explicit RegistryHive(QString filePath = {});

    // $XDG_CONFIG_HOME/rousewick/registry.reg
    static QString defaultPath();

    struct LoadResult {
        bool ok = true;
        QString error;        // why the file was refused
        QString setAsidePath; // where the refused file now lies
        // The file is there but could not be opened: it is left alone, and nothing is written
        // to it while the program runs; `error` says why and what the user can do.
        bool unreadable = false;
        // A write cut short by a crash was finished from its journal: what to tell the user.
        QString recovered;
    };
    // Reads the file. A file that does not parse is renamed to "<path>.bad-<stamp>" and the
    // hive starts empty; the caller tells the user.
    LoadResult load(const QString &stamp);
    // Reads the file by the same rules and limits, changing nothing on disk (nothing set aside,
    // mended or swept) and writing nothing afterwards: for a question asked from outside.
    LoadResult peek();

    // While a Batch lives, changes stay in memory; the last Batch to end writes them all in one
    // atomic replacement of the file. Batches nest.
    class Batch
    {
    public:
        explicit Batch(RegistryHive &hive);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        RegistryHive &m_hive;
    };
    // Whether changes reach the file (false after an unreadable file was left alone).
    bool writesToFile() const { return !m_path.isEmpty() && !m_readOnly; }

    long createKey(uint32_t root, const QString &path);
    long openKey(uint32_t root, const QString &path) const;
    // Copies at most bufSize bytes; a longer value gives ERROR_MORE_DATA with *size set to the
    // length it would need.
    long queryValue(uint32_t root, const QString &path, const QString &name, uint32_t *type,
                    QByteArray *data, uint32_t bufSize) const;
    long setValue(uint32_t root, const QString &path, const QString &name, uint32_t type,
                  const QByteArray &data);
    long deleteKey(uint32_t root, const QString &path);
    // The names of the keys directly below `path`, as first written; none when it is absent.
    QStringList subkeyNames(uint32_t root, const QString &path) const;

    // Called once, on the first write that cannot reach the disk.
    void setWriteProblemHandler(std::function<void(const QString &)> handler);
    // Called after every successful value change.
    using ChangeListener =
        std::function<void(uint32_t root, const QString &keyPath, const QString &valueName)>;
    void setChangeListener(ChangeListener listener);
    // Test seam: runs between writing the temporary file and renaming it over the old one;
    // returning false abandons the write there, as a crash at that moment would.
    void setBeforeCommitHook(std::function<bool()> hook);

    QString filePath() const { return m_path; }
    // Why the latest write to the file failed; empty when it went through (or none was due).
    QString unsavedProblem() const { return m_unsaved; }
    // Takes a parsed tree as its content (tests and the fuzzer).
    void adopt(std::map<uint32_t, RegKey> roots) { m_roots = std::move(roots); }
    QByteArray serialize() const;
    static std::optional<std::map<uint32_t, RegKey>> parse(const QByteArray &text, QString *error);

private:
    const RegKey *findKey(uint32_t root, const QString &path) const;
    RegKey *findKey(uint32_t root, const QString &path);
    LoadResult unreadable(LoadResult result, int error, const struct stat *info);
    // Reads the file; with an empty `stamp`, a look that changes nothing.
    LoadResult read(const QString &stamp);
    // Writes the hive now, or when the open batch ends.
    bool persist();
    bool writeFile();

    QString m_path;
    int m_batchDepth = 0;
    bool m_dirty = false;
    bool m_readOnly = false;
    std::map<uint32_t, RegKey> m_roots;
    std::function<void(const QString &)> m_writeProblem;
    ChangeListener m_changeListener;
    std::function<bool()> m_beforeCommit;
    bool m_writeProblemReported = false;
    QString m_unsaved;
};

} // namespace settings
