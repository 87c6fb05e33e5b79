#include "KyQMacroGroup.h"

#include <QUuid>

#include "KyQMacro.h"
#include "KyQMacroGroupXmlStreamReader.h"
#include "KyQMacroGroupXmlStreamWriter.h"
#include "PelioObjectTracksModification.h"

using namespace pelio;

KyQMacroGroup::KyQMacroGroup(const AString& groupName)
    : QStandardItemModel(), TracksModificationInterface(), m_uniqueIdentifier(QUuid::createUuid().toString()),
      m_name(groupName)
{
}

KyQMacroGroup::~KyQMacroGroup()
{
    clear();
}

void KyQMacroGroup::setName(const AString& name)
{
    setAndModify(*this, m_name, name);
}

void KyQMacroGroup::setUniqueIdentifier(const AString& uniqueIdentifier)
{
    if (uniqueIdentifier.isEmpty()) {
        return;
    }
    setAndModify(*this, m_uniqueIdentifier, uniqueIdentifier);
}

void KyQMacroGroup::addMacro(KyQMacro* macro)
{
    if (macro == nullptr) {
        return;
    }
    appendRow(macro);
    setModified();
}

// A row outside 0..n leaves the rows unchanged; the macro is destroyed so it cannot leak.
void KyQMacroGroup::insertMacroAtIndex(const int32_t index, KyQMacro* macro)
{
    if (macro == nullptr) {
        return;
    }
    if ((index < 0) || (index > getNumberOfMacros())) {
        delete macro;
        return;
    }
    insertRow(index, macro);
    setModified();
}

void KyQMacroGroup::appendMacroGroup(const KyQMacroGroup* otherGroup)
{
    if ((otherGroup != nullptr) && (otherGroup != this)) {
        for (int32_t i = 0; i < otherGroup->getNumberOfMacros(); i++) {
            appendRow(new KyQMacro(*otherGroup->getMacroAtIndex(i)));
        }
    } else if (otherGroup == this) {
        // Copy first so the loop does not see the rows it adds.
        std::vector<KyQMacro*> copies;
        for (int32_t i = 0; i < getNumberOfMacros(); i++) {
            copies.push_back(new KyQMacro(*getMacroAtIndex(i)));
        }
        for (KyQMacro* m : copies) {
            appendRow(m);
        }
    }
    setModified();
}

int32_t KyQMacroGroup::getNumberOfMacros() const
{
    return rowCount();
}

bool KyQMacroGroup::isEmpty() const
{
    return rowCount() == 0;
}

const KyQMacro* KyQMacroGroup::getMacroAtIndex(const int32_t index) const
{
    if ((index < 0) || (index >= rowCount())) {
        return nullptr;
    }
    return dynamic_cast<const KyQMacro*>(item(index));
}

KyQMacro* KyQMacroGroup::getMacroAtIndex(const int32_t index)
{
    if ((index < 0) || (index >= rowCount())) {
        return nullptr;
    }
    return dynamic_cast<KyQMacro*>(item(index));
}

const KyQMacro* KyQMacroGroup::getMacroByName(const AString& name) const
{
    return const_cast<KyQMacroGroup*>(this)->getMacroByName(name);
}

KyQMacro* KyQMacroGroup::getMacroByName(const AString& name)
{
    for (int32_t i = 0; i < getNumberOfMacros(); i++) {
        KyQMacro* m = getMacroAtIndex(i);
        if ((m != nullptr) && (m->getName() == name)) {
            return m;
        }
    }
    return nullptr;
}

const KyQMacro* KyQMacroGroup::getMacroWithUniqueIdentifier(const AString& uniqueIdentifier) const
{
    return const_cast<KyQMacroGroup*>(this)->getMacroWithUniqueIdentifier(uniqueIdentifier);
}

KyQMacro* KyQMacroGroup::getMacroWithUniqueIdentifier(const AString& uniqueIdentifier)
{
    for (int32_t i = 0; i < getNumberOfMacros(); i++) {
        KyQMacro* m = getMacroAtIndex(i);
        if ((m != nullptr) && (m->getUniqueIdentifier() == uniqueIdentifier)) {
            return m;
        }
    }
    return nullptr;
}

const KyQMacro* KyQMacroGroup::getMacroWithShortCutKey(const KyQMacroShortCutKeyEnum::Enum shortCutKey) const
{
    return const_cast<KyQMacroGroup*>(this)->getMacroWithShortCutKey(shortCutKey);
}

KyQMacro* KyQMacroGroup::getMacroWithShortCutKey(const KyQMacroShortCutKeyEnum::Enum shortCutKey)
{
    for (int32_t i = 0; i < getNumberOfMacros(); i++) {
        KyQMacro* m = getMacroAtIndex(i);
        if ((m != nullptr) && (m->getShortCutKey() == shortCutKey)) {
            return m;
        }
    }
    return nullptr;
}

int32_t KyQMacroGroup::getIndexOfMacro(const KyQMacro* macro) const
{
    if (macro == nullptr) {
        return -1;
    }
    for (int32_t i = 0; i < rowCount(); i++) {
        if (item(i) == macro) {
            return i;
        }
    }
    return -1;
}

bool KyQMacroGroup::containsMacro(const KyQMacro* macro) const
{
    return getIndexOfMacro(macro) >= 0;
}

void KyQMacroGroup::deleteMacro(const KyQMacro* macro)
{
    const int32_t index = getIndexOfMacro(macro);
    if (index >= 0) {
        deleteMacroAtIndex(index);
    }
}

void KyQMacroGroup::deleteMacroAtIndex(const int32_t index)
{
    if ((index < 0) || (index >= rowCount())) {
        return;
    }
    QStandardItem* taken = takeItem(index);
    removeRow(index);
    delete taken;
    setModified();
}

void KyQMacroGroup::moveMacroToRow(const int32_t fromRow, const int32_t toRow)
{
    const QList<QStandardItem*> items = takeRow(fromRow);
    insertRow(toRow, items);
    setModified();
}

void KyQMacroGroup::moveMacroUp(KyQMacro* macro)
{
    const int32_t row = getIndexOfMacro(macro);
    if (row > 0) {
        moveMacroToRow(row, row - 1);
    }
}

void KyQMacroGroup::moveMacroDown(KyQMacro* macro)
{
    const int32_t row = getIndexOfMacro(macro);
    if ((row >= 0) && (row < rowCount() - 1)) {
        moveMacroToRow(row, row + 1);
    }
}

std::vector<KyQMacro*> KyQMacroGroup::takeAllMacros()
{
    std::vector<KyQMacro*> macros;
    for (int32_t i = 0; i < rowCount(); i++) {
        QStandardItem* taken = takeItem(i);
        KyQMacro* m = dynamic_cast<KyQMacro*>(taken);
        if (m != nullptr) {
            macros.push_back(m);
        } else {
            delete taken;
        }
    }
    removeRows(0, rowCount());
    return macros;
}

bool KyQMacroGroup::isModified() const
{
    if (m_modifiedFlag) {
        return true;
    }
    for (int32_t i = 0; i < getNumberOfMacros(); i++) {
        const KyQMacro* m = getMacroAtIndex(i);
        if ((m != nullptr) && m->isModified()) {
            return true;
        }
    }
    return false;
}

void KyQMacroGroup::clearModified()
{
    m_modifiedFlag = false;
    for (int32_t i = 0; i < getNumberOfMacros(); i++) {
        KyQMacro* m = getMacroAtIndex(i);
        if (m != nullptr) {
            m->clearModified();
        }
    }
}

void KyQMacroGroup::setModified()
{
    m_modifiedFlag = true;
}

AString KyQMacroGroup::toString() const
{
    AString s = "KyQMacroGroup name=" + m_name + "\n";
    for (int32_t i = 0; i < getNumberOfMacros(); i++) {
        const KyQMacro* m = getMacroAtIndex(i);
        if (m != nullptr) {
            s += m->toString() + "\n";
        }
    }
    return s;
}

bool KyQMacroGroup::writeXmlToString(QString& xmlString, QString& errorMessageOut)
{
    xmlString.clear();
    errorMessageOut.clear();
    KyQMacroGroupXmlStreamWriter writer;
    writer.writeToString(this, xmlString);
    // Saving is not a change: the text now matches the group.
    clearModified();
    return true;
}

bool KyQMacroGroup::readXmlFromStringOld(const QString& xmlString, QString& errorMessageOut, QString& warningMessageOut)
{
    errorMessageOut.clear();
    warningMessageOut.clear();
    KyQMacroGroupXmlStreamReader reader;
    AString errorMessage;
    if (!reader.readFromString(xmlString, this, errorMessage)) {
        errorMessageOut = errorMessage;
        return false;
    }
    clearModified();
    return true;
}
