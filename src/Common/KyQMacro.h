#pragma once

#include <QStandardItem>

#include <cstdint>

#include "AString.h"
#include "KyQMacroShortCutKeyEnum.h"
#include "TracksModificationInterface.h"

namespace pelio {

class KyQMacroCommand;

/// A named, ordered list of macro commands; a top-level row of its group's
/// model whose child rows are the commands (owned).
class KyQMacro : public QStandardItem, public TracksModificationInterface
{
public:
    KyQMacro();
    KyQMacro(const KyQMacro& other);
    KyQMacro& operator=(const KyQMacro& other);
    ~KyQMacro() override;

    int type() const override;
    virtual AString toString() const;
    virtual bool isModified() const override;
    virtual void clearModified() override;
    virtual void setModified() override;

    AString getName() const;
    void setName(const AString& name);
    AString getDescription() const { return m_description; }
    void setDescription(const AString& description);
    KyQMacroShortCutKeyEnum::Enum getShortCutKey() const { return m_shortCutKey; }
    void setShortCutKey(KyQMacroShortCutKeyEnum::Enum shortCutKey);
    AString getUniqueIdentifier() const { return m_uniqueIdentifier; }
    void setUniqueIdentifier(const AString& uniqueIdentifier);

    void appendMacroCommand(KyQMacroCommand* macroCommand);
    void insertMacroCommandAtIndex(int32_t index, KyQMacroCommand* macroCommand);
    int32_t getNumberOfMacroCommands() const;
    const KyQMacroCommand* getMacroCommandAtIndex(int32_t index) const;
    KyQMacroCommand* getMacroCommandAtIndex(int32_t index);
    int32_t getIndexOfMacroCommand(const KyQMacroCommand* macroCommand) const;
    void deleteMacroCommandAtIndex(int32_t index);
    void deleteMacroCommand(KyQMacroCommand* macroCommand);
    void moveMacroCommandUp(KyQMacroCommand* macroCommand);
    void moveMacroCommandDown(KyQMacroCommand* macroCommand);
    void clearCommands();

private:
    void copyHelper(const KyQMacro& other);
    void moveCommandToRow(int32_t fromRow, int32_t toRow);

    AString m_uniqueIdentifier;
    AString m_description;
    KyQMacroShortCutKeyEnum::Enum m_shortCutKey = KyQMacroShortCutKeyEnum::Key_None;
    bool m_modifiedFlag = false;
};

} // namespace pelio
