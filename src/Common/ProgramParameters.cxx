#include "ProgramParameters.h"

#include "UrlPasswordMasker.h"

using namespace pelio;

ProgramParameters::ProgramParameters(int argc, const char* const* argv)
{
    if (argc > 0) {
        m_programName = QString::fromLocal8Bit(argv[0]);
        for (int i = 1; i < argc; ++i) {
            m_parameters.push_back(QString::fromLocal8Bit(argv[i]));
        }
    }
    m_parameterIndex = 0;
}

ProgramParameters::ProgramParameters() : m_parameterIndex(0) {}

ProgramParameters::~ProgramParameters() {}

void ProgramParameters::addParameter(const AString& p)
{
    m_parameters.push_back(p);
}

bool ProgramParameters::hasNext() const
{
    return m_parameterIndex < getNumberOfParameters();
}

AString ProgramParameters::nextString(const AString& name)
{
    if (m_parameterIndex < getNumberOfParameters()) {
        return m_parameters[m_parameterIndex++];
    }
    throw ProgramParametersException(name + " is missing (No more parameters).");
}

bool ProgramParameters::nextBoolean(const AString& name)
{
    const AString s = nextString(name).toLower();
    if (s == "true" || s == "t") {
        return true;
    }
    if (s == "false" || s == "f") {
        return false;
    }
    throw ProgramParametersException(name + " is not a boolean value (true/false) but is \"" +
                                     UrlPasswordMasker::maskPasswords(s) + "\".");
}

int32_t ProgramParameters::nextInt(const AString& name)
{
    const AString s = nextString(name);
    bool ok = false;
    const int32_t value = s.toInt(&ok, 10);
    if (!ok) {
        throw ProgramParametersException(name + " needs an integer, got \"" + UrlPasswordMasker::maskPasswords(s) +
                                         "\".");
    }
    return value;
}

int64_t ProgramParameters::nextLong(const AString& name)
{
    const AString s = nextString(name);
    bool ok = false;
    const int64_t value = s.toLongLong(&ok, 10);
    if (!ok) {
        throw ProgramParametersException(name + " needs an integer, got \"" + UrlPasswordMasker::maskPasswords(s) +
                                         "\".");
    }
    return value;
}

float ProgramParameters::nextFloat(const AString& name)
{
    const AString s = nextString(name);
    bool ok = false;
    const float value = s.toFloat(&ok);
    if (!ok) {
        throw ProgramParametersException(name + " needs a floating point, got \"" +
                                         UrlPasswordMasker::maskPasswords(s) + "\".");
    }
    return value;
}

double ProgramParameters::nextDouble(const AString& name)
{
    const AString s = nextString(name);
    bool ok = false;
    const double value = s.toDouble(&ok);
    if (!ok) {
        throw ProgramParametersException(name + " needs a floating point, got \"" +
                                         UrlPasswordMasker::maskPasswords(s) + "\".");
    }
    return value;
}

void ProgramParameters::backup()
{
    if (m_parameterIndex > 0) {
        --m_parameterIndex;
    }
}

void ProgramParameters::remove()
{
    if (m_parameterIndex > 0) {
        --m_parameterIndex;
    }
    m_parameters.erase(m_parameters.begin() + m_parameterIndex);
}

AString ProgramParameters::getAllParametersInString() const
{
    AString s;
    for (size_t i = 0; i < m_parameters.size(); ++i) {
        if (i > 0) {
            s += " ";
        }
        s += m_parameters[i];
    }
    return s;
}

AString ProgramParameters::getAllParametersQuotedInString() const
{
    AString s;
    for (size_t i = 0; i < m_parameters.size(); ++i) {
        if (i > 0) {
            s += " ";
        }
        s += "\"" + m_parameters[i] + "\"";
    }
    return s;
}

void ProgramParameters::verifyAllParametersProcessed()
{
    if (!hasNext()) {
        return;
    }
    const AString p = nextString("unexpected");
    throw ProgramParametersException("Unexpected parameter: " + UrlPasswordMasker::maskPasswords(p));
}

void ProgramParameters::initializeMembersProgramParameters()
{
    m_parameterIndex = 0;
    m_parameters.clear();
}
