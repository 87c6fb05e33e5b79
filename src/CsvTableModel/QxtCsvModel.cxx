#include "QxtCsvModel.h"

#include <QFile>
#include <QIODevice>
#include <QSaveFile>

namespace {
const QChar s_fieldSeparator(0x0001);

bool isTextRole(const int role)
{
    return (role == Qt::DisplayRole) || (role == Qt::EditRole) || (role == Qt::UserRole);
}
} // namespace

QxtCsvModel::QxtCsvModel(QObject* parent) : QAbstractTableModel(parent), m_private(new QxtCsvModelPrivate())
{
    m_private->QXT_setPublic(this);
}

QxtCsvModel::QxtCsvModel(QIODevice* file, QObject* parent, bool withHeader, QChar separator) : QxtCsvModel(parent)
{
    setSource(file, withHeader, separator);
}

QxtCsvModel::QxtCsvModel(const QString& filename, QObject* parent, bool withHeader, QChar separator)
    : QxtCsvModel(parent)
{
    setSource(filename, withHeader, separator);
}

QxtCsvModel::~QxtCsvModel()
{
    delete m_private;
}

int QxtCsvModel::rowCount(const QModelIndex& parent) const
{
    if (parent.row() != -1 && parent.column() != -1) {
        return 0;
    }
    return static_cast<int>(m_private->csvData.size());
}

int QxtCsvModel::columnCount(const QModelIndex& parent) const
{
    if (parent.row() != -1 && parent.column() != -1) {
        return 0;
    }
    return m_private->maxColumn;
}

QVariant QxtCsvModel::data(const QModelIndex& index, int role) const
{
    if (index.parent() != QModelIndex()) {
        return QVariant();
    }
    if (!isTextRole(role)) {
        return QVariant();
    }
    // Positions outside the table read as an empty text.
    if ((index.row() < 0) || (index.row() >= rowCount()) || (index.column() < 0)) {
        return QVariant(QString());
    }
    return m_private->csvData[index.row()].section(s_fieldSeparator, index.column(), index.column());
}

bool QxtCsvModel::setData(const QModelIndex& index, const QVariant& data, int role)
{
    if (index.parent() != QModelIndex()) {
        return false;
    }
    if (!isTextRole(role)) {
        return false;
    }
    if ((index.row() < 0) || (index.row() >= rowCount()) || (index.column() < 0) || (index.column() >= columnCount())) {
        return false;
    }
    QString& row = m_private->csvData[index.row()];
    QStringList fields = row.split(s_fieldSeparator);
    while (fields.size() <= index.column()) {
        fields.append(QString());
    }
    fields[index.column()] = data.toString();
    row = fields.join(s_fieldSeparator);
    emit dataChanged(index, index);
    return true;
}

QVariant QxtCsvModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if ((orientation == Qt::Horizontal) && isTextRole(role) && (section >= 0) && (section < m_private->header.size())) {
        return m_private->header[section];
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags QxtCsvModel::flags(const QModelIndex& index) const
{
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

bool QxtCsvModel::insertRows(int row, int count, const QModelIndex& parent)
{
    if ((parent != QModelIndex()) || (row < 0) || (count < 1)) {
        return false;
    }
    const int first = std::min(row, rowCount());
    beginInsertRows(parent, first, first + count - 1);
    for (int i = 0; i < count; i++) {
        m_private->csvData.insert(first, QString());
    }
    endInsertRows();
    return true;
}

bool QxtCsvModel::insertColumns(int col, int count, const QModelIndex& parent)
{
    if ((parent != QModelIndex()) || (col < 0) || (count < 1)) {
        return false;
    }
    beginInsertColumns(parent, col, col + count - 1);
    if (col < m_private->maxColumn) {
        for (QString& row : m_private->csvData) {
            QStringList fields = row.split(s_fieldSeparator);
            while (fields.size() < col) {
                fields.append(QString());
            }
            for (int i = 0; i < count; i++) {
                fields.insert(col, QString());
            }
            row = fields.join(s_fieldSeparator);
        }
    }
    // Names beyond a short header are left unnamed; pad so the insert lands at the column.
    while (m_private->header.size() < col) {
        m_private->header.append(QString());
    }
    for (int i = 0; i < count; i++) {
        m_private->header.insert(col, QString());
    }
    m_private->maxColumn += count;
    endInsertColumns();
    return true;
}

bool QxtCsvModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if ((parent != QModelIndex()) || (row < 0) || (row >= rowCount()) || (count < 1)) {
        return false;
    }
    if (row + count >= rowCount()) {
        count = rowCount() - row;
    }
    beginRemoveRows(parent, row, row + count - 1);
    m_private->csvData.remove(row, count);
    endRemoveRows();
    return true;
}

bool QxtCsvModel::removeColumns(int col, int count, const QModelIndex& parent)
{
    if ((parent != QModelIndex()) || (col < 0) || (col >= columnCount()) || (count < 1)) {
        return false;
    }
    if (col + count >= columnCount()) {
        count = columnCount() - col;
    }
    beginRemoveColumns(parent, col, col + count - 1);
    for (QString& row : m_private->csvData) {
        QStringList fields = row.split(s_fieldSeparator);
        if (col < fields.size()) {
            fields.remove(col, std::min<qsizetype>(count, fields.size() - col));
        }
        row = fields.join(s_fieldSeparator);
    }
    if (col < m_private->header.size()) {
        m_private->header.remove(col, std::min<qsizetype>(count, m_private->header.size() - col));
    }
    m_private->maxColumn -= count;
    endRemoveColumns();
    return true;
}

bool QxtCsvModel::insertRow(int row, const QModelIndex& parent)
{
    return insertRows(row, 1, parent);
}

bool QxtCsvModel::insertColumn(int col, const QModelIndex& parent)
{
    return insertColumns(col, 1, parent);
}

bool QxtCsvModel::removeRow(int row, const QModelIndex& parent)
{
    return removeRows(row, 1, parent);
}

bool QxtCsvModel::removeColumn(int col, const QModelIndex& parent)
{
    return removeColumns(col, 1, parent);
}

void QxtCsvModel::setSource(QIODevice* file, bool withHeader, QChar separator)
{
    if (file == nullptr) {
        return;
    }
    if (!file->isOpen()) {
        file->open(QIODevice::ReadOnly);
    }
    m_private->maxColumn = withHeader ? 0 : static_cast<int>(m_private->header.size());
    m_private->csvData.clear();
    bool firstLine = true;
    while (file->isOpen() && !file->atEnd()) {
        QString line = QString::fromUtf8(file->readLine());
        line.remove(QChar('\n'));
        line.remove(QChar('\r'));
        bool inQuotes = false;
        for (qsizetype i = 0; i < line.size(); i++) {
            const QChar c = line[i];
            if ((c == QChar('"')) && ((i == 0) || (line[i - 1] != QChar('\\')))) {
                inQuotes = !inQuotes;
            } else if (!inQuotes && (c == separator)) {
                line[i] = s_fieldSeparator;
            }
        }
        const int separators = static_cast<int>(line.count(s_fieldSeparator));
        if (separators >= m_private->maxColumn) {
            m_private->maxColumn = separators + 1;
        }
        if (withHeader && firstLine) {
            m_private->header = line.split(s_fieldSeparator);
        } else {
            m_private->csvData.append(line);
        }
        firstLine = false;
    }
    file->close();
}

void QxtCsvModel::setSource(const QString& filename, bool withHeader, QChar separator)
{
    QFile file(filename);
    setSource(&file, withHeader, separator);
}

void QxtCsvModel::toCSV(QIODevice* dest, bool withHeader, QChar separator)
{
    if (dest == nullptr) {
        return;
    }
    const int rows = rowCount();
    const int columns = columnCount();
    if (!dest->isOpen()) {
        if (!dest->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return;
        }
    }
    auto quotedLine = [&](auto fieldAt) {
        QString line;
        for (int c = 0; c < columns; c++) {
            if (c > 0) {
                line += separator;
            }
            line += QChar('"') + fieldAt(c) + QChar('"');
        }
        return line + QChar('\n');
    };
    if (withHeader) {
        const QString line =
            quotedLine([&](int c) { return (c < m_private->header.size()) ? m_private->header[c] : QString(); });
        dest->write(line.toLatin1());
    }
    for (int r = 0; r < rows; r++) {
        if (columns < 1) {
            dest->write("\n");
            continue;
        }
        const QString line = quotedLine([&](int c) { return data(index(r, c)).toString(); });
        dest->write(line.toLatin1());
    }
    // QSaveFile commits on close; other devices just close.
    if (auto* saveFile = qobject_cast<QSaveFile*>(dest)) {
        saveFile->commit();
    } else {
        dest->close();
    }
}

// Written beside the target and renamed, so a failed write leaves the old file whole.
void QxtCsvModel::toCSV(const QString& filename, bool withHeader, QChar separator)
{
    QSaveFile file(filename);
    toCSV(&file, withHeader, separator);
}
