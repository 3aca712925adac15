#include "sim/record_generator.h"

#include "sim/record_text.h"

#include <QDateTime>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <limits>

namespace qxsim {
namespace {

constexpr double kPi = 3.14159265358979323846;

class Dice {
public:
    explicit Dice(quint32 seed) : g_(seed) {}
    double uniform(double lo, double hi) { return lo + (hi - lo) * g_.generateDouble(); }
    int between(int lo, int hi) { return lo + int(g_.bounded(quint32(hi - lo + 1))); }
    bool chance(double p) { return g_.generateDouble() < p; }
    // Roughly normal, standard deviation sigma.
    double noise(double sigma)
    {
        double s = 0;
        for (int i = 0; i < 4; ++i)
            s += g_.generateDouble();
        return (s - 2.0) * sigma * std::sqrt(3.0);
    }

private:
    QRandomGenerator g_;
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

enum Kind { DecelOnly, PedalForce, AirPressure };

// The course of one brake application.
struct Braking {
    double start;   // the brakes begin to act
    double rise;    // until the deceleration is fully developed
    double stop;    // the vehicle stands (infinite when the recording ends first)
    double plateau; // fully developed deceleration, m/s²
};

// A recording is started by the brake application itself, so the braking lies early in it; the
// pre-trigger part keeps the start clear of the graph's left margin. Vehicles with air brakes
// (trucks, buses) decelerate less than cars.
Braking MakeBraking(Kind kind, int sampleTime, Dice &d)
{
    Braking b;
    b.plateau = kind == AirPressure ? d.uniform(3.8, 6.2) : d.uniform(5.2, 8.6);
    b.rise = d.uniform(0.25, 0.55);
    const double speed = d.uniform(30, 80) / 3.6;
    const double duration = speed / b.plateau + b.rise / 2;
    const double t = sampleTime;
    const double latest = std::min(0.2 * t, 0.92 * t - duration);
    b.start = d.uniform(0.09 * t, std::max(0.09 * t, latest));
    b.stop = b.start + duration;
    if (b.stop > 0.95 * t) // the recording ends while the vehicle still rolls
        b.stop = std::numeric_limits<double>::infinity();
    return b;
}

double Deceleration(const Braking &b, double t, Dice &d)
{
    if (t < b.start)
        return d.noise(0.02);
    if (t >= b.stop) // the body pitches back as the vehicle stands, then rests
        return b.plateau * std::exp(-(t - b.stop) / 0.07) - 0.06 * std::exp(-(t - b.stop) / 0.4) +
               d.noise(0.02);
    const double on = t - b.start;
    double a = b.plateau * Smooth(on / b.rise);
    if (on >= b.rise) // pads warm up; the axles oscillate a little
        a *= 1 + 0.04 * std::sin(2 * kPi * on / 1.3) + 0.015 * on;
    return a + d.noise(0.12);
}

std::vector<double> ExternalChannel(Kind kind, const Braking &b, int sampleTime, Dice &d)
{
    const double dt = double(sampleTime) / kSampleCount;
    const double lead = d.uniform(0.1, 0.25); // the pedal moves before the vehicle reacts
    const double hold = d.uniform(0.3, 0.8);  // and stays pressed after it stands
    const double begin = b.start - lead;
    const double release = b.stop + hold;
    const double peak = kind == PedalForce ? d.uniform(250, 650) : d.uniform(380, 760);
    std::vector<double> v(kSampleCount);
    for (int k = 0; k < kSampleCount; ++k) {
        const double t = k * dt;
        double x = 0;
        if (t >= begin) {
            if (kind == PedalForce) {
                x = peak * Smooth((t - begin) / (b.rise + 0.1));
                if (t >= release)
                    x *= 1 - Smooth((t - release) / 0.25);
                x += d.noise(0.015 * x);
            } else { // the air system fills and empties with a lag
                x = peak * (1 - std::exp(-(t - begin) / 0.25));
                if (t >= release)
                    x *= std::exp(-(t - release) / 0.4);
                x += d.noise(0.006 * x);
            }
        }
        v[size_t(k)] = Round(x + d.noise(1.5), 1);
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

StoredRecord MakeRecord(int index, const QDateTime &when, Dice &d)
{
    const Kind kind = Kind(index % 3);
    const int sampleTime = d.between(3, 30);
    const double dt = double(sampleTime) / kSampleCount;
    const Braking b = MakeBraking(kind, sampleTime, d);

    std::vector<double> decel(kSampleCount);
    for (int k = 0; k < kSampleCount; ++k)
        decel[size_t(k)] = Round(Deceleration(b, k * dt, d), 2);
    std::vector<double> ext;
    if (kind != DecelOnly)
        ext = ExternalChannel(kind, b, sampleTime, d);

    // The marks span the fully developed braking. Each lies in the middle of a sample interval,
    // so that its two-decimal text still names that interval; the mean runs over the samples
    // just right of the marks.
    const double markEnd =
        std::isinf(b.stop) ? 0.9 * sampleTime : b.stop - 0.1 * (b.stop - b.start);
    const int k1 = std::clamp(int((b.start + b.rise) / dt), 1, 240);
    const int k2 = std::clamp(int(markEnd / dt), k1 + 2, 248);

    HeaderValues h;
    h.fill(kAbsent);
    h[hSecond] = when.time().second();
    h[hMinute] = when.time().minute();
    h[hHour] = when.time().hour();
    h[hDay] = when.date().day();
    h[hMonth] = when.date().month();
    h[hYear] = when.date().year() - 2000;
    h[hChannel] = kind == DecelOnly ? 0x11 : kind == PedalForce ? 0x22 : 0x33;
    h[hSampleTime] = sampleTime;
    h[hThreshold] = 5 * d.between(2, 8);
    h[hStart] = kind == DecelOnly || d.chance(0.5) ? 2 : 3;
    h[hDecelOffset] = d.uniform(2030, 2065);
    if (kind == PedalForce)
        h[hForceOffset] = d.uniform(400, 430);
    if (kind == AirPressure)
        h[hPressureOffset] = d.uniform(385, 410);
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
    if (d.chance(0.25)) {
        h[hHydro] = d.uniform(3.5, 9.5);
        h[hHydroPresent] = 1;
    }
    if (d.chance(0.25)) {
        h[hWeight] = d.uniform(1.1, 3.8);
        h[hWeightPresent] = 1;
    }
    h[hSlope] = d.chance(0.6) ? d.uniform(-4, 4) : kNoSlope;

    const int number = index + 1;
    StoredRecord r{HeaderReply(number, h), SampleReply('Z', number, sampleTime, decel, 2), {}};
    if (kind != DecelOnly)
        r.ext = SampleReply('C', number, sampleTime, ext, 1);
    return r;
}

} // namespace

std::vector<StoredRecord> GenerateRecords(int count, quint32 seed)
{
    count = std::clamp(count, 0, RecordStore::kCapacity);
    Dice d(seed);
    QDateTime when(QDate(2025, 4, 1).addDays(seed % 300), QTime(7, 30), Qt::UTC);
    std::vector<StoredRecord> records;
    for (int i = 0; i < count; ++i) {
        when = when.addSecs(d.between(3 * 60, 50 * 60));
        records.push_back(MakeRecord(i, when, d));
    }
    return records;
}

} // namespace qxsim
