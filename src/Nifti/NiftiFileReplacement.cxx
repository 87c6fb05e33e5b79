#include "NiftiFileReplacement.h"

#include <cerrno>
#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include "DataFileException.h"

using namespace pelio;

NiftiFileReplacement::NiftiFileReplacement(const AString& targetPath)
{
    const QFileInfo info(targetPath);
    const QString canonical = info.canonicalFilePath();
    m_target = canonical.isEmpty() ? info.absoluteFilePath() : canonical;
    const QFileInfo target(m_target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const AString candidate = target.absolutePath() + "/." + target.fileName() + "." +
                                  AString::number(QRandomGenerator::system()->generate64(), 16) + ".part";
        // Owner-only, and never through something that already exists at that name.
        if (::mkdir(QFile::encodeName(candidate).constData(), 0700) == 0) {
            m_folder = candidate;
            m_temp = candidate + "/" + target.fileName();
            return;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    throw DataFileException("unable to create a file beside '" + m_target + "', check the folder permissions");
}

NiftiFileReplacement::~NiftiFileReplacement()
{
    discard();
}

void NiftiFileReplacement::commit()
{
    if (m_done) {
        throw DataFileException("file '" + m_target + "' was already replaced or abandoned");
    }
    // A new file already has the umask's permissions: only its folder is private.
    if (QFileInfo::exists(m_target)) {
        QFile::setPermissions(m_temp, QFile::permissions(m_target));
    }
    if (::rename(QFile::encodeName(m_temp).constData(), QFile::encodeName(m_target).constData()) != 0) {
        discard();
        throw DataFileException("unable to replace file '" + m_target + "'");
    }
    ::rmdir(QFile::encodeName(m_folder).constData());
    m_done = true;
}

void NiftiFileReplacement::discard()
{
    if (m_done) {
        return;
    }
    m_done = true;
    ::unlink(QFile::encodeName(m_temp).constData());
    ::rmdir(QFile::encodeName(m_folder).constData());
}
