#pragma once
// The one in-memory store of brake-test records: a fixed ring of 151 slots. Each record is kept
// twice, as the raw texts that came in (what archive files store) and as parsed numbers.
#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

namespace qx {

constexpr int MaxRecords = 151;
constexpr int HeaderTextSize = 1000;
constexpr int SampleTextSize = 2500;
constexpr int TextLineSize = 200;
constexpr int NoticeSize = 1000;
constexpr int RecordNameSize = 200;
constexpr int SampleCount = 250;
constexpr int ValueArraySize = 255;
constexpr int ParsedHeaderValues = 28;

// Indices of HeaderValues.
enum THeaderValue : int {
    hvSecond,
    hvMinute,
    hvHour,
    hvDay,
    hvMonth,
    hvYear,
    hvIdentification,
    hvSampleTime,
    hvThreshold,
    hvStartDefinition,
    hvDecelOffset,
    hvForceOffset,
    hvPressureOffset,
    hvPosMaxDecel,
    hvPosMaxExt,
    hvCursor1,
    hvCursor2,
    hvMaxDecel,
    hvMaxExt,
    hvMeanDecel,
    hvMeanExt,
    hvOffsetHydro,
    hvOffsetDynam,
    hvHydroPressure,
    hvDynamomForce,
    hvOffsetDifLen,
    hvDifLen,
    hvSlope,
    hvReserve
};

// Channel code kept in HeaderValues[hvIdentification].
enum TChannelType : int {
    ctDeceleration = 0x11,
    ctPedalForce = 0x22,
    ctAirPressure = 0x33,
    ctHydroPressure = 0x44,
    ctDynamometer = 0x55,
    ctLineDifference = 0x66,
    ctUndefined = 0xAA
};

constexpr float AbsentValue = -99999.0f;
constexpr float NoCursorOrSlope = -1000.0f;

// A header value counts as present when it is neither -99999 nor 0.
inline bool IsPresentValue(float v)
{
    return v != AbsentValue && v != 0.0f;
}

struct TMeasurement {
    std::array<char, HeaderTextSize + 1> HeaderText{};
    std::uint32_t HeaderLength = 0;
    std::array<char, SampleTextSize> DecelText{};
    std::uint32_t DecelLength = 0;
    std::array<char, SampleTextSize> ExtText{};
    std::uint32_t ExtLength = 0;
    std::array<float, ValueArraySize> HeaderValues{};
    std::array<float, ValueArraySize> DecelSamples{};
    std::array<float, ValueArraySize> ExtSamples{};
    std::array<std::array<char, TextLineSize>, 4> TextLines{};
    std::array<char, NoticeSize> NoticeText{};
    std::array<char, RecordNameSize> RecordName{};
    bool Present = false;
    bool StoredCursors = false;
    // The instrument's marks as read, in seconds: the means overwrite hvCursor1/2 with the
    // cursor times, and each draw must find the marks where the instrument put them.
    float MarkTime1 = 0.0f;
    float MarkTime2 = 0.0f;
    float CursorStart = 0.0f;
    float CursorEnd = 0.0f;

    // Empties the slot completely, so that a new record inherits nothing.
    void ResetForFill();
};

// Zero-terminated 8-bit field access: setting cuts to the field size minus the terminator.
QByteArray FieldText(const char *field, int size);
void SetFieldText(char *field, int size, QByteArrayView text);
template <std::size_t N>
QByteArray FieldText(const std::array<char, N> &f)
{
    return FieldText(f.data(), int(N));
}
template <std::size_t N>
void SetFieldText(std::array<char, N> &f, QByteArrayView t)
{
    SetFieldText(f.data(), int(N), t);
}

// What the set asks of the main window: tabs, file label, record texts, redraw, results window.
class TSetView {
public:
    virtual ~TSetView() = default;
    virtual void SelectTab(int slot) = 0;
    virtual void SetTabCaption(int slot, const QString &caption) = 0;
    virtual QString TabCaption(int slot) const = 0;
    virtual void ClearFileLabel() = 0;
    // The notice field and the header lines show the current slot's record, or empty ones.
    virtual void ShowRecordTexts() = 0;
    virtual void Redraw() = 0;
    // Refills the values table whether or not the current slot holds a record.
    virtual void FillValuesTable() {}
    virtual void HideResults() = 0;
};

class TMeasurementSet {
public:
    TMeasurementSet();

    void SetView(TSetView *view) { m_view = view; }

    TMeasurement &Slot(int index) { return m_slots[static_cast<std::size_t>(index)]; }
    const TMeasurement &Slot(int index) const { return m_slots[static_cast<std::size_t>(index)]; }
    TMeasurement &Current() { return Slot(CurrentRecord); }

    int CurrentRecord = 0;
    int LastRecord = MaxRecords - 1;

    int NextSlot();
    void ReleaseSlot();
    void ClearSet();
    void RemoveRecord();

    // Takes the next slot and empties it; the filler then stores the texts and calls FinishFill.
    int BeginFill();
    void FinishFill(int slot);
    // A fill that failed half-way: the slot is emptied (after the ring has wrapped it would
    // otherwise hold a mixture of old and new texts), its tab shows its number again, and the
    // slot is given back with ReleaseSlot.
    void AbandonFill(int slot);

    void ParseHeaderText(int slot);
    void ParseDecelText(int slot);
    void ParseExtText(int slot);
    bool IsUsable(int slot) const;

private:
    void EmptySlot(int slot);

    std::array<TMeasurement, MaxRecords> m_slots;
    TSetView *m_view = nullptr;
};

bool IsUsableRecord(const TMeasurement &record);
int ChannelCode(const TMeasurement &record);
// The channel code the drawing and the tables go by: ctUndefined for a record whose recording
// length was marked unusable (255), else ChannelCode.
int ShownChannelCode(const TMeasurement &record);
// The channel code the offsets give: ctDeceleration with a present deceleration offset, then
// ctPedalForce with a present force offset, then ctAirPressure with a present pressure offset (a
// later present offset wins); ctUndefined without a deceleration offset.
int ChannelCodeFromOffsets(float decelOffset, float forceOffset, float pressureOffset);
// Header values of a usable record: a recording length of 1 to 1200 other than 255, and a
// deceleration, pedal force or air pressure code (the identification's low byte).
bool IsUsableHeader(float sampleTime, float identification);
const char *ChannelName(int code);

// Reads up to maxValues tokens of text[0, length) into values; returns how many indices were used.
// Bytes below 0x20 and from 0x80 up separate tokens; a text that does not begin with a separator
// has its first token passed over; skipPrefix also passes over the first 20 bytes. A token that
// does not begin with a number leaves its value unchanged but uses its index.
int ParseTokens(const char *text, std::uint32_t length, bool skipPrefix, float *values,
                int maxValues);

// Parsing of the instrument's texts, usable on any record.
void ParseHeaderText(TMeasurement &record);
void ParseDecelText(TMeasurement &record);
void ParseExtText(TMeasurement &record);
// How many whole samples (each followed by its separator) a sample reply holds, at most 250.
int CompleteSampleCount(const char *text, std::uint32_t length);

} // namespace qx
