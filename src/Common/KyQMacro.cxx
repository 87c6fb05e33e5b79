#include "KyQMacro.h"

#include <QUuid>

#include "KyQMacroCommand.h"
#include "KyQMacroMouseEventInfo.h"
#include "KyQMacroStandardItemTypeEnum.h"
#include "PelioObjectTracksModification.h"

using namespace pelio;

namespace {
const Qt::ItemFlags s_itemFlags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
} // namespace

KyQMacro::KyQMacro() : QStandardItem(), TracksModificationInterface()
{
    setFlags(s_itemFlags);
    m_uniqueIdentifier = QUuid::createUuid().toString();
}

KyQMacro::KyQMacro(const KyQMacro& other) : QStandardItem(other), TracksModificationInterface()
{
    setFlags(s_itemFlags);
    m_uniqueIdentifier = QUuid::createUuid().toString();
    copyHelper(other);
}

KyQMacro& KyQMacro::operator=(const KyQMacro& other)
{
    if (this != &other) {
        QStandardItem::operator=(other);
        copyHelper(other);
    }
    return *this;
}

KyQMacro::~KyQMacro()
{
    removeRows(0, rowCount());
}

void KyQMacro::copyHelper(const KyQMacro& other)
{
    clearCommands();
    for (int32_t i = 0; i < other.getNumberOfMacroCommands(); i++) {
        appendMacroCommand(new KyQMacroCommand(*other.getMacroCommandAtIndex(i)));
    }
    setName(other.getName());
    m_description = other.m_description;
    m_shortCutKey = other.m_shortCutKey;
}

int KyQMacro::type() const
{
    return KyQMacroStandardItemTypeEnum::toIntegerCode(KyQMacroStandardItemTypeEnum::MACRO);
}

AString KyQMacro::getName() const
{
    return text();
}

void KyQMacro::setName(const AString& name)
{
    if (name != text()) {
        setText(name);
        setModified();
    }
}

void KyQMacro::setDescription(const AString& description)
{
    setAndModify(*this, m_description, description);
}

void KyQMacro::setShortCutKey(const KyQMacroShortCutKeyEnum::Enum shortCutKey)
{
    setAndModify(*this, m_shortCutKey, shortCutKey);
}

void KyQMacro::setUniqueIdentifier(const AString& uniqueIdentifier)
{
    if (uniqueIdentifier.isEmpty()) {
        return;
    }
    setAndModify(*this, m_uniqueIdentifier, uniqueIdentifier);
}

// Recording delivers a drag as one move per event; a continued run joins the last command.
void KyQMacro::appendMacroCommand(KyQMacroCommand* macroCommand)
{
    if (macroCommand != nullptr) {
        KyQMacroCommand* lastCommand = getMacroCommandAtIndex(getNumberOfMacroCommands() - 1);
        if ((lastCommand != nullptr) && lastCommand->isMouseEventMatch(macroCommand)) {
            KyQMacroMouseEventInfo* lastInfo = lastCommand->getMouseEventInfo();
            const KyQMacroMouseEventInfo* newInfo = macroCommand->getMouseEventInfo();
            for (int32_t i = 0; i < newInfo->getNumberOfLocalXY(); i++) {
                lastInfo->addLocalXY(newInfo->getLocalX(i), newInfo->getLocalY(i));
            }
            delete macroCommand;
        } else {
            appendRow(macroCommand);
        }
    }
    setModified();
}

// A row outside 0..n leaves the rows unchanged; the command is destroyed so it cannot leak.
void KyQMacro::insertMacroCommandAtIndex(const int32_t index, KyQMacroCommand* macroCommand)
{
    if (macroCommand == nullptr) {
        return;
    }
    if ((index < 0) || (index > getNumberOfMacroCommands())) {
        delete macroCommand;
        return;
    }
    insertRow(index, macroCommand);
    setModified();
}

int32_t KyQMacro::getNumberOfMacroCommands() const
{
    return rowCount();
}

const KyQMacroCommand* KyQMacro::getMacroCommandAtIndex(const int32_t index) const
{
    if ((index < 0) || (index >= rowCount())) {
        return nullptr;
    }
    return dynamic_cast<const KyQMacroCommand*>(child(index));
}

KyQMacroCommand* KyQMacro::getMacroCommandAtIndex(const int32_t index)
{
    if ((index < 0) || (index >= rowCount())) {
        return nullptr;
    }
    return dynamic_cast<KyQMacroCommand*>(child(index));
}

int32_t KyQMacro::getIndexOfMacroCommand(const KyQMacroCommand* macroCommand) const
{
    if (macroCommand == nullptr) {
        return -1;
    }
    for (int32_t i = 0; i < rowCount(); i++) {
        if (child(i) == macroCommand) {
            return i;
        }
    }
    return -1;
}

void KyQMacro::deleteMacroCommandAtIndex(const int32_t index)
{
    if ((index < 0) || (index >= rowCount())) {
        return;
    }
    removeRow(index);
    setModified();
}

void KyQMacro::deleteMacroCommand(KyQMacroCommand* macroCommand)
{
    const int32_t index = getIndexOfMacroCommand(macroCommand);
    if (index >= 0) {
        deleteMacroCommandAtIndex(index);
    }
}

void KyQMacro::moveCommandToRow(const int32_t fromRow, const int32_t toRow)
{
    const QList<QStandardItem*> items = takeRow(fromRow);
    insertRow(toRow, items);
    setModified();
}

void KyQMacro::moveMacroCommandUp(KyQMacroCommand* macroCommand)
{
    const int32_t row = getIndexOfMacroCommand(macroCommand);
    if (row > 0) {
        moveCommandToRow(row, row - 1);
    }
}

void KyQMacro::moveMacroCommandDown(KyQMacroCommand* macroCommand)
{
    const int32_t row = getIndexOfMacroCommand(macroCommand);
    if ((row >= 0) && (row < rowCount() - 1)) {
        moveCommandToRow(row, row + 1);
    }
}

void KyQMacro::clearCommands()
{
    removeRows(0, rowCount());
}

bool KyQMacro::isModified() const
{
    if (m_modifiedFlag) {
        return true;
    }
    for (int32_t i = 0; i < getNumberOfMacroCommands(); i++) {
        const KyQMacroCommand* c = getMacroCommandAtIndex(i);
        if ((c != nullptr) && c->isModified()) {
            return true;
        }
    }
    return false;
}

void KyQMacro::clearModified()
{
    m_modifiedFlag = false;
    for (int32_t i = 0; i < getNumberOfMacroCommands(); i++) {
        KyQMacroCommand* c = getMacroCommandAtIndex(i);
        if (c != nullptr) {
            c->clearModified();
        }
    }
}

void KyQMacro::setModified()
{
    m_modifiedFlag = true;
}

AString KyQMacro::toString() const
{
    AString s = "KyQMacro\n";
    s += "Name=" + getName() + "\n";
    s += "Description=" + m_description + "\n";
    s += "ShortCutKey=" + KyQMacroShortCutKeyEnum::toGuiName(m_shortCutKey) + "\n";
    s += "UUID=" + m_uniqueIdentifier + "\n";
    for (int32_t i = 0; i < getNumberOfMacroCommands(); i++) {
        const KyQMacroCommand* c = getMacroCommandAtIndex(i);
        if (c != nullptr) {
            s += c->toString();
        }
    }
    return s;
}
