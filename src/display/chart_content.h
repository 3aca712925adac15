#pragma once
// What the chart window shows for the current record: axis ranges and titles, series titles and
// points. The window hands it to the chart as it stands.
#include "measure/results.h"

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QString>

#include <array>

namespace qx {

struct TChartContent {
    QString Title;
    // Only the title changes for a channel code the chart has no picture for.
    bool TitleOnly = false;
    double BottomMax = 1.0; // every axis starts at 0
    double LeftMax = 20.0;
    double RightMax = 1000.0;
    QString BottomTitle;
    QString LeftTitle;
    QString RightTitle;
    QString Series1Title;
    QString Series2Title;
    QList<QPointF> Series1; // deceleration, left axis
    QList<QPointF> Series2; // pedal force or air pressure, right axis
    QList<QPointF> Series3; // the two cursor points, left axis
};

// title: the caption of the record's tab. seriesTitles: the texts for the deceleration series, the
// pedal force series and the air pressure series. results: the cursor values of the last draw.
TChartContent ChartContentFor(const TMeasurement &record, const TMeasResults &results,
                              const QString &title, const std::array<QByteArray, 3> &seriesTitles);

} // namespace qx
