#pragma once

#include <QStandardItemModel>

#include <cstdint>
#include <vector>

#include "AString.h"
#include "KyQMacroShortCutKeyEnum.h"
#include "TracksModificationInterface.h"

namespace pelio {

class KyQMacro;

/// A named list of macros, held as the top-level rows of an item model so a
/// tree view can show it directly. Owns its macros.
class KyQMacroGroup : public QStandardItemModel, public TracksModificationInterface
{
    Q_OBJECT

public:
    explicit KyQMacroGroup(const AString& groupName);
    ~KyQMacroGroup() override;

    KyQMacroGroup(const KyQMacroGroup&) = delete;
    KyQMacroGroup& operator=(const KyQMacroGroup&) = delete;

    virtual bool isModified() const override;
    virtual void clearModified() override;
    virtual void setModified() override;
    virtual AString toString() const;

    AString getName() const { return m_name; }
    void setName(const AString& name);
    AString getUniqueIdentifier() const { return m_uniqueIdentifier; }
    void setUniqueIdentifier(const AString& uniqueIdentifier);

    void addMacro(KyQMacro* macro);
    void insertMacroAtIndex(int32_t index, KyQMacro* macro);
    void appendMacroGroup(const KyQMacroGroup* otherGroup);
    int32_t getNumberOfMacros() const;
    bool isEmpty() const;
    const KyQMacro* getMacroAtIndex(int32_t index) const;
    KyQMacro* getMacroAtIndex(int32_t index);
    const KyQMacro* getMacroByName(const AString& name) const;
    KyQMacro* getMacroByName(const AString& name);
    const KyQMacro* getMacroWithUniqueIdentifier(const AString& uniqueIdentifier) const;
    KyQMacro* getMacroWithUniqueIdentifier(const AString& uniqueIdentifier);
    const KyQMacro* getMacroWithShortCutKey(KyQMacroShortCutKeyEnum::Enum shortCutKey) const;
    KyQMacro* getMacroWithShortCutKey(KyQMacroShortCutKeyEnum::Enum shortCutKey);
    int32_t getIndexOfMacro(const KyQMacro* macro) const;
    bool containsMacro(const KyQMacro* macro) const;
    void deleteMacro(const KyQMacro* macro);
    void deleteMacroAtIndex(int32_t index);
    void moveMacroUp(KyQMacro* macro);
    void moveMacroDown(KyQMacro* macro);
    std::vector<KyQMacro*> takeAllMacros();

    bool writeXmlToString(QString& xmlString, QString& errorMessageOut);
    bool readXmlFromStringOld(const QString& xmlString, QString& errorMessageOut, QString& warningMessageOut);

private:
    void moveMacroToRow(int32_t fromRow, int32_t toRow);

    AString m_uniqueIdentifier;
    AString m_name;
    bool m_modifiedFlag = false;
};

} // namespace pelio
