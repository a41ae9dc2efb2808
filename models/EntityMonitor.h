#pragma once

#include <QObject>
#include <QString>

class HlaFederate;
class QTimer;

// Counts entity discoveries and removals and reports the size of the federate's entity store. The window keeps
// one beside the federate; nothing starts its timer or feeds its slots, so it stays quiet.
class EntityMonitor : public QObject
{
    Q_OBJECT

public:
    EntityMonitor(HlaFederate* federate, QObject* parent = nullptr);
    ~EntityMonitor() override;

    int discoveredCount() const { return m_discoveredCount; }
    int removedCount() const { return m_removedCount; }

signals:
    void statisticsUpdated();
    void entityCountChanged(int count);

private slots:
    void updateStatistics();
    void onEntityDiscovered(QString instanceName);
    void onEntityRemoved(QString instanceName);

private:
    HlaFederate* m_federate = nullptr;
    QTimer* m_timer = nullptr;
    bool m_monitoring = false;
    int m_discoveredCount = 0;
    int m_removedCount = 0;
    int m_lastCount = 0;
};
