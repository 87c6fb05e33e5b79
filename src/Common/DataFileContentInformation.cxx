#include "DataFileContentInformation.h"

#include <algorithm>

#include "HtmlTableBuilder.h"
#include "Vector3D.h"

using namespace pelio;

const AString DataFileContentInformation::s_TEXT_NAME_ID = "TEXTtextTEXT";

DataFileContentInformation::DataFileContentInformation() : PelioObject()
{
    m_optionFlags[OPTION_INCLUDE_MAP_INFORMATION] = true;
    m_optionFlags[OPTION_INCLUDE_LABEL_TABLES] = false;
}

DataFileContentInformation::~DataFileContentInformation() {}

void DataFileContentInformation::addNameAndValue(const AString& name, const AString& value)
{
    // A real name gets a colon; an empty or blank one keeps the value column aligned.
    const bool onlyBlanks = std::all_of(name.begin(), name.end(), [](const QChar c) { return c == ' '; });
    m_namesAndValues.push_back(std::make_pair(onlyBlanks ? name + " " : name + ":", value));
}

void DataFileContentInformation::addNameAndValue(const AString& name, const char* value)
{
    addNameAndValue(name, AString(QString::fromUtf8(value)));
}

void DataFileContentInformation::addNameAndValue(const AString& name, const int32_t value)
{
    addNameAndValue(name, AString(QString::number(value)));
}

void DataFileContentInformation::addNameAndValue(const AString& name, const int64_t value)
{
    addNameAndValue(name, AString(QString::number(static_cast<qlonglong>(value))));
}

void DataFileContentInformation::addNameAndValue(const AString& name, const double value,
                                                 const int32_t digitsRightOfDecimal)
{
    addNameAndValue(name, AString(QString::number(value, 'f', digitsRightOfDecimal)));
}

void DataFileContentInformation::addNameAndValue(const AString& name, const Vector3D& value)
{
    addNameAndValue(name, AString::fromNumbers(&value[0], 3, ", ", 'g', 6));
}

void DataFileContentInformation::addNameAndValue(const AString& name, const bool value)
{
    addNameAndValue(name, AString(value ? "true" : "false"));
}

void DataFileContentInformation::addText(const AString& text)
{
    m_namesAndValues.push_back(std::make_pair(s_TEXT_NAME_ID, text));
}

void DataFileContentInformation::setOptionFlag(const OptionFlag flag, const bool value)
{
    m_optionFlags[flag] = value;
}

bool DataFileContentInformation::isOptionFlag(const OptionFlag flag) const
{
    const auto it = m_optionFlags.find(flag);
    return (it != m_optionFlags.end()) ? it->second : false;
}

AString DataFileContentInformation::getInformationInString() const
{
    if (m_namesAndValues.empty()) {
        return AString();
    }
    int width = 0;
    for (const auto& nv : m_namesAndValues) {
        width = std::max(width, static_cast<int>(nv.first.length()));
    }
    width += 3;

    AString text;
    for (const auto& nv : m_namesAndValues) {
        if (nv.first == s_TEXT_NAME_ID) {
            text.appendWithNewLine(nv.second);
        } else {
            text.appendWithNewLine(nv.first.leftJustified(width, ' ') + nv.second);
        }
    }
    text += "\n";
    return text;
}

AString DataFileContentInformation::getInformationInHtml() const
{
    HtmlTableBuilder table(HtmlTableBuilder::V4_01, 2);
    for (const auto& nv : m_namesAndValues) {
        if (nv.first == s_TEXT_NAME_ID) {
            table.addRowAllColumns(nv.second);
        } else {
            table.addRow(nv.first, nv.second);
        }
    }
    table.addRow("", "");
    return table.getAsHtmlTable();
}
