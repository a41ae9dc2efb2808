#pragma once

#include <QMap>
#include <QObject>
#include <QString>

class QXmlStreamReader;

// Code-to-name tables read from enumeration files in the SISO-REF-010 XML form: <enum uid=".." name="..">
// elements holding <enumrow value=".." description=".."/> rows. Tables only grow or have names replaced; a
// later load reads over the earlier contents; a file with an XML error anywhere changes nothing. Lookups never
// fail: an absent code gives a fallback text.
class EnumerationMapping : public QObject
{
    Q_OBJECT

public:
    explicit EnumerationMapping(QObject* parent = nullptr);
    ~EnumerationMapping() override;

    // Enums 66 (datum IDs), 250 (record types), 59 (articulated parts) and 29 (countries), then the built-in
    // datum and record-type names. True when at least one of the four enums was found and the XML was sound.
    bool loadSisoEnumerations(const QString& filePath);
    // Enum 59 only; its names replace SISO names of the same codes.
    bool loadZexEnumerations(const QString& filePath);
    // Enum 2000000, the range-ring types.
    bool loadWfdEnumerations(const QString& filePath);

    QString getArticulatedPartTypeName(uint code) const;
    bool hasArticulatedPartType(uint code) const;
    QString getCountryName(uint code) const;
    QString getDatumName(uint code) const;
    bool hasDatum(uint code) const;
    QString getRecordTypeName(uint code) const;
    bool hasRecordType(uint code) const;
    QString getRangeTypeName(uint code) const;
    bool hasRangeType(uint code) const;

private:
    using Table = QMap<uint, QString>;
    using RowReader = void (EnumerationMapping::*)(QXmlStreamReader&);
    struct Selection
    {
        const char* uid;
        const char* name;
        RowReader reader;
    };

    bool loadFile(const QString& filePath, const Selection* selections, int selectionCount,
                  const char* openMessage, const char* errorMessage, bool addBuiltIns);

    void parseVariableRecordTypesEnum(QXmlStreamReader& xml);
    void parseEnvironmentalProcessRecordEnum(QXmlStreamReader& xml);
    void parseArticulatedPartsEnum(QXmlStreamReader& xml);
    void parseRangeRingsEnum(QXmlStreamReader& xml);
    void parseCountryEnum(QXmlStreamReader& xml);
    void addWfdRecordTypeNames();

    Table m_datumNames;
    Table m_recordTypeNames;
    Table m_articulatedPartTypeNames;
    Table m_rangeTypeNames;
    Table m_countryNames;
};
