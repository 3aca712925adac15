#include "sim/record_generator.h"

#include "sim/record_text.h"

#include <QDateTime>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <limits>

namespace qxsim {
namespace {

constexpr double Pi = 3.14159265358979323846;

class TDice {
public:
    explicit TDice(quint32 seed) : m_g(seed) {}
    double Uniform(double lo, double hi) { return lo + (hi - lo) * m_g.generateDouble(); }
    int Between(int lo, int hi) { return lo + int(m_g.bounded(quint32(hi - lo + 1))); }
    bool Chance(double p) { return m_g.generateDouble() < p; }
    // Roughly normal, standard deviation sigma.
    double Noise(double sigma)
    {
        double s = 0;
        for (int i = 0; i < 4; ++i)
            s += m_g.generateDouble();
        return (s - 2.0) * sigma * std::sqrt(3.0);
    }

private:
    QRandomGenerator m_g;
};

double Smooth(double x)
{
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

double Round(double v, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(v * scale) / scale + 0.0;
}

enum TKind { DecelOnly, PedalForce, AirPressure };

// The course of one brake application.
struct TBraking {
    double Start;   // the brakes begin to act
    double Rise;    // until the deceleration is fully developed
    double Stop;    // the vehicle stands (infinite when the recording ends first)
    double Plateau; // fully developed deceleration, m/s²
    double Speed;   // at Start, m/s
    double Mfdd;    // mean fully developed deceleration of the vehicle's own motion, m/s²
};

// Fine steps of the vehicle's motion and of the instrument's reading.
constexpr double MotionStep = 1e-4;
constexpr double ReadingStep = 1e-3;
// The instrument sees the vehicle's deceleration through its filter and mount, a lag of 70 ms:
// the reading trails off after standstill, and its integral still equals the vehicle's.
constexpr double ReadingLag = 0.07;

// The vehicle's deceleration `on` seconds after the brakes begin to act, while it still rolls.
double VehicleDeceleration(const TBraking &b, double on)
{
    double a = b.Plateau * Smooth(on / b.Rise);
    if (on >= b.Rise) // pads warm up; the axles oscillate a little
        a *= 1 + 0.04 * std::sin(2 * Pi * on / 1.3) + 0.015 * on;
    return a;
}

// Rolls the vehicle from its speed to standstill: the time that takes, and its mean fully
// developed deceleration as a brake test defines it, from 0.8 to 0.1 of the initial speed over
// the distance covered meanwhile.
void RollToStandstill(TBraking &b)
{
    const double vb = 0.8 * b.Speed, ve = 0.1 * b.Speed;
    double v = b.Speed, s = 0, on = 0, sb = 0, se = 0;
    while (v > 0) {
        const double a = VehicleDeceleration(b, on + MotionStep / 2);
        const double vNext = v - a * MotionStep;
        const double dt = vNext > 0 ? MotionStep : v / a; // the last step ends at standstill
        const double sNext = s + (v + std::max(vNext, 0.0)) / 2 * dt;
        if (v > vb && vNext <= vb)
            sb = s + (sNext - s) * (v - vb) / (v - vNext);
        if (v > ve && vNext <= ve)
            se = s + (sNext - s) * (v - ve) / (v - vNext);
        v = vNext;
        s = sNext;
        on += dt;
    }
    b.Stop = on; // for now the duration; MakeBraking places it
    b.Mfdd = (vb * vb - ve * ve) / (2 * (se - sb));
}

// A recording is started by the brake application itself, so the braking lies early in it; the
// pre-trigger part keeps the start clear of the graph's left margin. Vehicles with air brakes
// (trucks, buses) decelerate less than cars.
TBraking MakeBraking(TKind kind, int sampleTime, TDice &d)
{
    TBraking b;
    b.Plateau = kind == AirPressure ? d.Uniform(3.8, 6.2) : d.Uniform(5.2, 8.6);
    b.Rise = d.Uniform(0.25, 0.55);
    b.Speed = d.Uniform(30, 80) / 3.6;
    RollToStandstill(b);
    const double duration = b.Stop;
    const double t = sampleTime;
    const double latest = std::min(0.2 * t, 0.92 * t - duration);
    b.Start = d.Uniform(0.09 * t, std::max(0.09 * t, latest));
    b.Stop = b.Start + duration;
    // The recording ends while the vehicle still rolls, or before its reading has settled.
    if (b.Stop > 0.95 * t - 3 * ReadingLag)
        b.Stop = std::numeric_limits<double>::infinity();
    return b;
}

// The instrument's reading at the sample times, without noise: the vehicle's deceleration
// through the lag, and the body pitching back as the vehicle stands.
std::vector<double> Reading(const TBraking &b, int sampleTime)
{
    const double dt = double(sampleTime) / SampleCount;
    const double follow = 1 - std::exp(-ReadingStep / ReadingLag);
    std::vector<double> reading(SampleCount);
    double lagged = 0, t = 0;
    for (int k = 0; k < SampleCount; ++k) {
        for (; t < k * dt; t += ReadingStep) {
            const double mid = t + ReadingStep / 2;
            const double a =
                mid >= b.Start && mid < b.Stop ? VehicleDeceleration(b, mid - b.Start) : 0;
            lagged += (a - lagged) * follow;
        }
        const double tk = k * dt;
        reading[size_t(k)] = lagged - (tk >= b.Stop ? 0.06 * std::exp(-(tk - b.Stop) / 0.4) : 0);
    }
    return reading;
}

double Deceleration(const TBraking &b, double t, double reading, TDice &d)
{
    // Road and engine shake the instrument while the vehicle moves.
    return reading + d.Noise(t >= b.Start && t < b.Stop ? 0.12 : 0.02);
}

std::vector<double> ExternalChannel(TKind kind, const TBraking &b, int sampleTime, TDice &d)
{
    const double dt = double(sampleTime) / SampleCount;
    const double lead = d.Uniform(0.1, 0.25); // the pedal moves before the vehicle reacts
    const double hold = d.Uniform(0.3, 0.8);  // and stays pressed after it stands
    const double begin = b.Start - lead;
    const double release = b.Stop + hold;
    const double peak = kind == PedalForce ? d.Uniform(250, 650) : d.Uniform(380, 760);
    std::vector<double> v(SampleCount);
    for (int k = 0; k < SampleCount; ++k) {
        const double t = k * dt;
        double x = 0;
        if (t >= begin) {
            if (kind == PedalForce) {
                x = peak * Smooth((t - begin) / (b.Rise + 0.1));
                if (t >= release)
                    x *= 1 - Smooth((t - release) / 0.25);
                x += d.Noise(0.015 * x);
            } else { // the air system fills and empties with a lag
                x = peak * (1 - std::exp(-(t - begin) / 0.25));
                if (t >= release)
                    x *= std::exp(-(t - release) / 0.4);
                x += d.Noise(0.006 * x);
            }
        }
        v[size_t(k)] = Round(x + d.Noise(1.5), 1);
    }
    return v;
}

int ArgMax(const std::vector<double> &v)
{
    return int(std::max_element(v.begin(), v.end()) - v.begin());
}

double Mean(const std::vector<double> &v, int first, int last)
{
    double sum = 0;
    for (int k = first; k <= last; ++k)
        sum += v[size_t(k)];
    return sum / (last - first + 1);
}

TGeneratedRecord MakeRecord(int index, const QDateTime &when, TDice &d)
{
    const TKind kind = TKind(index % 3);
    const int sampleTime = d.Between(3, 30);
    const double dt = double(sampleTime) / SampleCount;
    const TBraking b = MakeBraking(kind, sampleTime, d);

    const std::vector<double> reading = Reading(b, sampleTime);
    std::vector<double> decel(SampleCount);
    for (int k = 0; k < SampleCount; ++k)
        decel[size_t(k)] = Round(Deceleration(b, k * dt, reading[size_t(k)], d), 2);
    std::vector<double> ext;
    if (kind != DecelOnly)
        ext = ExternalChannel(kind, b, sampleTime, d);

    // The marks span the fully developed braking. Each lies in the middle of a sample interval,
    // so that its two-decimal text still names that interval; the mean runs over the samples
    // just right of the marks.
    const double markEnd =
        std::isinf(b.Stop) ? 0.9 * sampleTime : b.Stop - 0.1 * (b.Stop - b.Start);
    const int k1 = std::clamp(int((b.Start + b.Rise) / dt), 1, 240);
    const int k2 = std::clamp(int(markEnd / dt), k1 + 2, 248);

    THeaderValues h;
    h.fill(Absent);
    h[hSecond] = when.time().second();
    h[hMinute] = when.time().minute();
    h[hHour] = when.time().hour();
    h[hDay] = when.date().day();
    h[hMonth] = when.date().month();
    h[hYear] = when.date().year() - 2000;
    h[hChannel] = kind == DecelOnly ? 0x11 : kind == PedalForce ? 0x22 : 0x33;
    h[hSampleTime] = sampleTime;
    h[hThreshold] = 5 * d.Between(2, 8);
    h[hStart] = kind == DecelOnly || d.Chance(0.5) ? 2 : 3;
    h[hDecelOffset] = d.Uniform(2030, 2065);
    if (kind == PedalForce)
        h[hForceOffset] = d.Uniform(400, 430);
    if (kind == AirPressure)
        h[hPressureOffset] = d.Uniform(385, 410);
    const int kMax = ArgMax(decel);
    h[hPosMaxDecel] = kMax * dt;
    h[hMaxDecel] = decel[size_t(kMax)];
    h[hCursor1] = (k1 + 0.5) * dt;
    h[hCursor2] = (k2 + 0.5) * dt;
    h[hMeanDecel] = Mean(decel, k1 + 1, k2 + 1);
    if (kind != DecelOnly) {
        const int kExt = ArgMax(ext);
        h[hPosMaxExt] = kExt * dt;
        h[hMaxExt] = ext[size_t(kExt)];
        h[hMeanExt] = Mean(ext, k1 + 1, k2 + 1);
    }
    if (d.Chance(0.25)) {
        h[hHydro] = d.Uniform(3.5, 9.5);
        h[hHydroPresent] = 1;
    }
    if (d.Chance(0.25)) {
        h[hWeight] = d.Uniform(1.1, 3.8);
        h[hWeightPresent] = 1;
    }
    h[hSlope] = d.Chance(0.6) ? d.Uniform(-4, 4) : NoSlope;

    const int number = index + 1;
    TGeneratedRecord r;
    r.Record = {HeaderReply(number, h), SampleReply('Z', number, sampleTime, decel, 2), {}};
    if (kind != DecelOnly)
        r.Record.Ext = SampleReply('C', number, sampleTime, ext, 1);
    r.InitialSpeed = b.Speed;
    r.Mfdd = b.Mfdd;
    r.Stops = !std::isinf(b.Stop);
    return r;
}

} // namespace

std::vector<TGeneratedRecord> GenerateBrakeTests(int count, quint32 seed)
{
    count = std::clamp(count, 0, TRecordStore::Capacity);
    TDice d(seed);
    QDateTime when(QDate(2025, 4, 1).addDays(seed % 300), QTime(7, 30), Qt::UTC);
    std::vector<TGeneratedRecord> records;
    for (int i = 0; i < count; ++i) {
        when = when.addSecs(d.Between(3 * 60, 50 * 60));
        records.push_back(MakeRecord(i, when, d));
    }
    return records;
}

std::vector<TStoredRecord> GenerateRecords(int count, quint32 seed)
{
    std::vector<TStoredRecord> records;
    for (TGeneratedRecord &r : GenerateBrakeTests(count, seed))
        records.push_back(std::move(r.Record));
    return records;
}

} // namespace qxsim
