#include "decoding/EnumerationMapping.h"

#include "decoding/EnumerationTexts.h"

#include <QDebug>
#include <QFile>
#include <QXmlStreamReader>

namespace {

// Reads the rows of one enum into the table; the reader stands just after the enum's start element. Returns at
// the enum's end element, and at the end of the document or at the first XML error, whichever comes first: the
// end state is checked after every token, so a file cut short inside an enum cannot keep the loop going.
void readRows(QXmlStreamReader& xml, QMap<uint, QString>& table)
{
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("enum"))
            return;
        if (xml.isStartElement() && xml.name() == QLatin1String("enumrow")) {
            const QXmlStreamAttributes attributes = xml.attributes();
            bool ok = false;
            const uint value = attributes.value(QLatin1String("value")).toString().toUInt(&ok, 10);
            const QString description = attributes.value(QLatin1String("description")).toString();
            if (ok && !description.isEmpty())
                table.insert(value, description);
        }
    }
}

} // namespace

EnumerationMapping::EnumerationMapping(QObject* parent)
    : QObject(parent)
{
}

EnumerationMapping::~EnumerationMapping() = default;

bool EnumerationMapping::loadSisoEnumerations(const QString& filePath)
{
    static const Selection selections[] = {
        {"66", "Variable Record Types", &EnumerationMapping::parseVariableRecordTypesEnum},
        {"250", "Environmental Process-Record Type", &EnumerationMapping::parseEnvironmentalProcessRecordEnum},
        {"59", "Articulated Parts-Type Class", &EnumerationMapping::parseArticulatedPartsEnum},
        {"29", "Country", &EnumerationMapping::parseCountryEnum},
    };
    return loadFile(filePath, selections, 4, "Cannot open SISO-REF-010.xml file:", "XML parsing error:", true);
}

bool EnumerationMapping::loadZexEnumerations(const QString& filePath)
{
    static const Selection selections[] = {
        {"59", "Articulated Parts-Type Class", &EnumerationMapping::parseArticulatedPartsEnum},
    };
    return loadFile(filePath, selections, 1, "Cannot open ZEX-Enums.xml file:",
                    "XML parsing error in ZEX-Enums.xml:", false);
}

bool EnumerationMapping::loadWfdEnumerations(const QString& filePath)
{
    static const Selection selections[] = {
        {"2000000", "Warfield Range Rings", &EnumerationMapping::parseRangeRingsEnum},
    };
    return loadFile(filePath, selections, 1, "Cannot open WFD-Enums.xml file:",
                    "XML parsing error in WFD-Enums.xml:", false);
}

bool EnumerationMapping::loadFile(const QString& filePath, const Selection* selections, int selectionCount,
                                  const char* openMessage, const char* errorMessage, bool addBuiltIns)
{
    QFile file(filePath);
    // As bytes: the XML reader decodes them (text mode would drop every 0x0D byte of a UTF-16 file).
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << openMessage << filePath;
        return false;
    }

    // The rows are read into the tables as the file goes; a file that turns out broken must not leave half its
    // rows behind, so the tables as they were are kept aside (implicitly shared, no copy) and put back.
    const Table datumNames = m_datumNames;
    const Table recordTypeNames = m_recordTypeNames;
    const Table articulatedPartTypeNames = m_articulatedPartTypeNames;
    const Table rangeTypeNames = m_rangeTypeNames;
    const Table countryNames = m_countryNames;

    QXmlStreamReader xml(&file);
    bool found = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("enum"))
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const QStringRef uid = attributes.value(QLatin1String("uid"));
        const QStringRef name = attributes.value(QLatin1String("name"));
        for (int i = 0; i < selectionCount; ++i) {
            if (uid == QLatin1String(selections[i].uid) && name == QLatin1String(selections[i].name)) {
                (this->*selections[i].reader)(xml);
                found = true;
                break;
            }
        }
    }

    if (xml.hasError()) {
        qWarning() << errorMessage << xml.errorString();
        m_datumNames = datumNames;
        m_recordTypeNames = recordTypeNames;
        m_articulatedPartTypeNames = articulatedPartTypeNames;
        m_rangeTypeNames = rangeTypeNames;
        m_countryNames = countryNames;
        return false;
    }

    if (addBuiltIns) {
        // Assigned after the file's rows, so these names win over the file's for the same codes.
        m_datumNames.insert(513, QStringLiteral("WFD Subordinate Order"));
        m_datumNames.insert(514, QStringLiteral("WFD Object Data"));
        m_datumNames.insert(515, QStringLiteral("WFD Formation Name"));
        m_datumNames.insert(516, QStringLiteral("WFD Extended Data Record"));
        addWfdRecordTypeNames();
    }
    return found;
}

void EnumerationMapping::parseVariableRecordTypesEnum(QXmlStreamReader& xml)
{
    readRows(xml, m_datumNames);
}

void EnumerationMapping::parseEnvironmentalProcessRecordEnum(QXmlStreamReader& xml)
{
    readRows(xml, m_recordTypeNames);
}

void EnumerationMapping::parseArticulatedPartsEnum(QXmlStreamReader& xml)
{
    readRows(xml, m_articulatedPartTypeNames);
}

void EnumerationMapping::parseRangeRingsEnum(QXmlStreamReader& xml)
{
    readRows(xml, m_rangeTypeNames);
}

void EnumerationMapping::parseCountryEnum(QXmlStreamReader& xml)
{
    readRows(xml, m_countryNames);
}

void EnumerationMapping::addWfdRecordTypeNames()
{
    for (const CodeName& entry : builtInRecordTypeNames())
        m_recordTypeNames.insert(entry.code, QString::fromUtf8(entry.name));
}

QString EnumerationMapping::getArticulatedPartTypeName(uint code) const
{
    const auto it = m_articulatedPartTypeNames.constFind(code);
    return it != m_articulatedPartTypeNames.constEnd() ? *it : QStringLiteral("Unknown Parts Type (%1)").arg(code);
}

bool EnumerationMapping::hasArticulatedPartType(uint code) const
{
    return m_articulatedPartTypeNames.contains(code);
}

QString EnumerationMapping::getCountryName(uint code) const
{
    const auto it = m_countryNames.constFind(code);
    return it != m_countryNames.constEnd() ? *it : QStringLiteral("Unknown Country Code (%1)").arg(code);
}

QString EnumerationMapping::getDatumName(uint code) const
{
    const auto it = m_datumNames.constFind(code);
    return it != m_datumNames.constEnd() ? *it : QStringLiteral("Unknown DatumID %1").arg(code);
}

bool EnumerationMapping::hasDatum(uint code) const
{
    return m_datumNames.contains(code);
}

QString EnumerationMapping::getRecordTypeName(uint code) const
{
    const auto it = m_recordTypeNames.constFind(code);
    if (it != m_recordTypeNames.constEnd())
        return *it;
    // The whole text goes to upper case, words included: UNKNOWN RECORD TYPE 0X00001000.
    return QStringLiteral("Unknown Record Type 0x%1").arg(code, 8, 16, QLatin1Char('0')).toUpper();
}

bool EnumerationMapping::hasRecordType(uint code) const
{
    return m_recordTypeNames.contains(code);
}

QString EnumerationMapping::getRangeTypeName(uint code) const
{
    const auto it = m_rangeTypeNames.constFind(code);
    return it != m_rangeTypeNames.constEnd() ? *it : QStringLiteral("Unknown Range Type (%1)").arg(code);
}

bool EnumerationMapping::hasRangeType(uint code) const
{
    return m_rangeTypeNames.contains(code);
}
