#pragma once

#include <QAbstractTableModel>
#include <QChar>
#include <QString>
#include <QStringList>

class QIODevice;
class QxtCsvModel;

/// Small base of private implementation objects: a back pointer to the public object.
template <typename PUB> class QxtPrivate
{
public:
    virtual ~QxtPrivate() = default;
    void QXT_setPublic(PUB* pub) { qxt_p_ptr = pub; }

protected:
    PUB* qxt_p_ptr = nullptr;
};

class QxtCsvModelPrivate : public QxtPrivate<QxtCsvModel>
{
public:
    QList<QString> csvData;
    QStringList header;
    int maxColumn = 0;
};

/// Editable table model over comma-separated text. Fields keep the quotes that
/// protected them; rows may have different numbers of fields.
class QxtCsvModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit QxtCsvModel(QObject* parent = nullptr);
    QxtCsvModel(QIODevice* file, QObject* parent = nullptr, bool withHeader = false, QChar separator = ',');
    QxtCsvModel(const QString& filename, QObject* parent = nullptr, bool withHeader = false, QChar separator = ',');
    ~QxtCsvModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& data, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool insertColumns(int col, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeColumns(int col, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    bool insertRow(int row, const QModelIndex& parent = QModelIndex());
    bool insertColumn(int col, const QModelIndex& parent = QModelIndex());
    bool removeRow(int row, const QModelIndex& parent = QModelIndex());
    bool removeColumn(int col, const QModelIndex& parent = QModelIndex());

    void setSource(QIODevice* file, bool withHeader = false, QChar separator = ',');
    void setSource(const QString& filename, bool withHeader = false, QChar separator = ',');
    void toCSV(QIODevice* file, bool withHeader = false, QChar separator = ',');
    void toCSV(const QString& filename, bool withHeader = false, QChar separator = ',');

private:
    QxtCsvModelPrivate* m_private;
};
