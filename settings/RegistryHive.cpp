// SPDX-License-Identifier: GPL-3.0-or-later
#include "RegistryHive.h"

#include "settings/HiveText.h"

#include <QDir>

// The settings tree in memory: keys and values, matched without regard to case. Its text form
// is in HiveText.cpp, its file in HiveFile.cpp.
namespace settings
{

using namespace hive;

RegistryHive::RegistryHive(QString filePath) : m_path(std::move(filePath)) {}

QString RegistryHive::defaultPath()
{
    // An unset or relative XDG_CONFIG_HOME is ignored and ~/.config is used instead, so a relative
    // value never puts the file under the working directory.
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/rousewick/registry.reg");
}

const RegKey *RegistryHive::findKey(uint32_t root, const QString &path) const
{
    const auto r = m_roots.find(root);
    if (r == m_roots.end())
        return nullptr;
    const RegKey *key = &r->second;
    // An empty path, or one of backslashes only, gives the root key itself; a root handle with no
    // tree yet gives nullptr.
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
    // Shares the const lookup; the cast only removes the const that as_const added, since *this is
    // not const here.
    return const_cast<RegKey *>(std::as_const(*this).findKey(root, path));
}

QStringList RegistryHive::subkeyNames(uint32_t root, const QString &path) const
{
    QStringList names;
    if (const RegKey *key = findKey(root, path))
        for (const auto &[folded, child] : key->children)
            names << child.name;
    return names;
}

long RegistryHive::createKey(uint32_t root, const QString &path)
{
    if (rootName(root).isEmpty())
        return ERROR_INVALID_HANDLE;
    // An existing key succeeds at once, before the line-break and depth checks, and writes nothing
    // to the file.
    if (findKey(root, path))
        return ERROR_SUCCESS;
    // A line break would end the key's line in the file, and the next start would refuse it.
    if (hasLineBreak(path) || splitPath(path).size() > MaxKeyDepth)
        return ERROR_INVALID_PARAMETER;
    // Makes every missing level in one go, so a deep new path costs a single write of the file.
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
    // The type is reported even when the data does not fit; ERROR_MORE_DATA then comes back with
    // *data left as it was.
    if (type)
        *type = it->second.type;
    if (uint32_t(it->second.data.size()) > bufSize)
        return ERROR_MORE_DATA;
    if (data)
        *data = it->second.data;
    return ERROR_SUCCESS;
}

long RegistryHive::setValue(uint32_t root, const QString &path, const QString &name, uint32_t type,
                            const QByteArray &data)
{
    RegKey *key = findKey(root, path);
    if (!key)
        return ERROR_FILE_NOT_FOUND;
    if (hasLineBreak(name))
        return ERROR_INVALID_PARAMETER;
    // The first spelling of a value's name stays, as with keys; only its type and data are
    // replaced. The listener runs after persist, with the path and name as the caller gave them.
    auto [it, inserted] = key->values.try_emplace(fold(name));
    if (inserted)
        it->second.name = name;
    it->second.type = type;
    it->second.data = data;
    persist();
    if (m_changeListener)
        m_changeListener(root, path, name);
    return ERROR_SUCCESS;
}

long RegistryHive::deleteKey(uint32_t root, const QString &path)
{
    QStringList parts = splitPath(path);
    // An empty path would name a root, and a root cannot be deleted.
    if (parts.isEmpty())
        return ERROR_INVALID_HANDLE;
    const QString last = parts.takeLast();
    // The parent is found by joining the remaining parts again; erasing the child drops its whole
    // subtree, and a name not present gives ERROR_FILE_NOT_FOUND.
    RegKey *parent = findKey(root, parts.join(QLatin1Char('\\')));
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

} // namespace settings
