#!/usr/bin/env python3
"""Writes the small archive files the tests read. Run it from this folder."""

def header(values):
    # The instrument's header reply: a line feed, then the values separated by CR LF.
    return ("\n" + "\r\n".join(values) + "\r\n").encode("cp1250")

def samples(values):
    # A sample reply: 20 bytes of reply prefix, then the values, one per line.
    text = "\r\nZ 250 samples:    " + "".join("\r\n%.2f" % v for v in values) + "\r\n"
    return text.encode("cp1250")

def block(data, size):
    assert len(data) <= size, (len(data), size)
    return data + b"\0" * (size - len(data))

def archive(hdr, decel, ext, lines, notice, header_size=1000):
    out = block(hdr, header_size) + block(decel, 2500) + block(ext, 2500)
    out += b"".join(block(l.encode("cp1250"), 200) for l in lines)
    out += block(notice.encode("cp1250"), 1000)
    return out

def hv(t, decel_off, force_off, press_off, c1, c2, maxd, posd, meand, maxe, pose, meane,
       hydro=("-99999", "-99999"), weight=("-99999", "-99999"), slope="-1000"):
    # second minute hour day month year ident T threshold start offsets(3) posmaxd posmaxe
    # c1 c2 maxd maxe meand meane offhydro offdyn hydro dyn difoff dif slope
    return ["5", "38", "11", "15", "12", "26", "0", t, "2.0", "1", decel_off, force_off, press_off,
            posd, pose, c1, c2, maxd, maxe, meand, meane, hydro[0], weight[0], hydro[1], weight[1],
            "0", "0", slope]

lines = ["STK Brno - Líšeň", "Technik: Jiří Řezníček", "Vozidlo 1AB 2345", "Ľubomír Ďurček, Žilina"]

pedal = archive(
    header(hv("5", "0.12", "3.5", "-99999", "1.0", "3.0", "9.96", "4.98", "4.00", "598", "4.98", "300",
              hydro=("4.25", "1"), weight=("1.35", "1"), slope="2.5")),
    samples([k * 0.04 for k in range(250)]), samples([100 + 2 * k for k in range(250)]),
    lines, "Brzdy v pořádku.\r\nPoznámka: zkouška na suchu.")
open("pedal_force.dec", "wb").write(pedal)

decel_only = archive(
    header(hv("10", "0.10", "-99999", "-99999", "-1", "-1", "7.80", "3.20", "6.10", "-99999", "-99999",
              "-99999")),
    samples([min(k * 0.1, 7.8) for k in range(250)]), b"", lines[:2] + ["", ""], "***")
open("deceleration_only.dec", "wb").write(decel_only)

air = archive(
    header(hv("20", "0.11", "-99999", "12.0", "2.0", "12.0", "6.50", "5.00", "5.90", "1100", "6.00",
              "800")),
    samples([6.5 if 25 <= k <= 150 else 0.5 for k in range(250)]),
    samples([1100 if 30 <= k <= 160 else 50 for k in range(250)]),
    lines, "")
open("air_pressure.dec", "wb").write(air)

unusable = archive(
    header(hv("1201", "0.12", "3.5", "-99999", "1.0", "3.0", "9.96", "4.98", "4.00", "598", "4.98", "300")),
    samples([1.0] * 250), samples([1.0] * 250), lines, "x")
open("unusable.dec", "wb").write(unusable)

# The older form: 250-byte header, no line or notice block.
legacy = archive(
    header(hv("5", "0.12", "3.5", "-99999", "1.0", "3.0", "9.96", "4.98", "4.00", "598", "4.98", "300")),
    samples([k * 0.04 for k in range(250)]), samples([100 + 2 * k for k in range(250)]),
    [], "", header_size=250)[:5250]
open("legacy_5250.dec", "wb").write(legacy)

# A stop to standstill on a deceleration-only record: quiet, a rise over 0.2 s, 7.2 m/s2, the
# standstill at sample 180; 5 s, a sample every 20 ms.
stop = [0.0] * 250
for k in range(40, 180):
    stop[k] = 7.2 * min(1.0, (k - 39) / 10)
decel_stop = archive(
    header(hv("5", "0.10", "-99999", "-99999", "-1", "-1", "7.20", "1.00", "7.20", "-99999", "-99999",
              "-99999")),
    samples(stop), b"", lines, "Zastavení na suchu.")
open("decel_stop.dec", "wb").write(decel_stop)
