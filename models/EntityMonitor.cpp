/*
 * Keeps running discovery and removal counts from its slots, and on each timer tick reads the size
 * of the federate's entity store, announcing the count only when it differs from the last reading.
 */
#include "models/EntityMonitor.h"

#include "federate/HlaFederate.h"

#include <QDebug>
#include <QTimer>

EntityMonitor::EntityMonitor(HlaFederate* federate, QObject* parent) : QObject(parent), m_federate(federate)
{
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &EntityMonitor::updateStatistics);
}

EntityMonitor::~EntityMonitor()
{
    if (m_monitoring) {
        m_monitoring = false;
        m_timer->stop();
        qDebug() << "Entity monitoring stopped";
    }
}

void EntityMonitor::updateStatistics()
{
    // A null federate counts as zero entities.
    const int count = m_federate ? static_cast<int>(m_federate->getEntities().size()) : 0;
    if (count != m_lastCount) {
        m_lastCount = count;
        emit entityCountChanged(count);
    }
    emit statisticsUpdated();
}

void EntityMonitor::onEntityDiscovered(QString)
{
    ++m_discoveredCount;
    qDebug() << "Entity monitor: Total discovered entities:" << m_discoveredCount;
}

void EntityMonitor::onEntityRemoved(QString)
{
    ++m_removedCount;
    qDebug() << "Entity monitor: Total removed entities:" << m_removedCount;
}
