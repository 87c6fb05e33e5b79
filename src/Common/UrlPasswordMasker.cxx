#include "UrlPasswordMasker.h"

#include <QRegularExpression>

using namespace pelio;

const char* const UrlPasswordMasker::MASK = "****";

AString UrlPasswordMasker::maskPasswords(const AString& text)
{
    if (!text.contains(QLatin1String("://"))) {
        return text;
    }
    // User information ends at the last "@" before the path starts; a password may not
    // contain "/" unencoded, so "[^/@\\s]*" cannot run into the host or the path.
    static const QRegularExpression re(QStringLiteral("([A-Za-z][A-Za-z0-9+.\\-]*://[^/?#@:\\s]*):[^/?#\\s]*@"));
    QString result(text);
    result.replace(re, QStringLiteral("\\1:") + QLatin1String(MASK) + QStringLiteral("@"));
    return result;
}
