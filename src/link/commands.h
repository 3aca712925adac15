/*
 * The letters are single bytes written ahead of any command data. Attention opens an exchange and
 * must be answered before the others are sent, and End closes an exchange after its last reply.
 */
#pragma once
// Command letters the program sends to the instrument.

namespace qx::cmd {

inline constexpr char Attention = 'T';
inline constexpr char Identity = 'V';
inline constexpr char ReadMenu = 'E';
inline constexpr char WriteMenu = 'S';
inline constexpr char SetClock = 'I';
inline constexpr char ReadClock = 'A';
inline constexpr char Logo = 'L';
inline constexpr char Header = 'H';
inline constexpr char Deceleration = 'Z';
inline constexpr char External = 'C';
inline constexpr char CalibrationMemory = 'U';
inline constexpr char CalibrationReport = 'K';
inline constexpr char CalibrationWrite = 'W';
inline constexpr char End = 'Q';

} // namespace qx::cmd
