#pragma once

#include <string_view>

namespace engine::synth {

// The instruments that every recipe may use, written as a recipe would define its own.
inline constexpr std::string_view kSharedInstruments = R"(
define bell     sine decay=1.4 fm=0.9 ratio=3.5 detune=3
define chime    sine decay=0.6 fm=0.6 ratio=4
define marimba  sine decay=0.4 fm=1.3 ratio=3 lowpass=5000>600
define piano    sine decay=1.3 fm=1.5 ratio=1 detune=4
define pluck    saw decay=0.45 lowpass=3600>200 resonance=0.15
define blip     square decay=0.16 lowpass=4000>1500 gain=0.6
define bass     triangle decay=0.7 fm=0.8 ratio=1 lowpass=1200>200 gain=1.3

define pad      saw attack=0.9 release=1.6 lowpass=700 detune=7 gain=0.5
define glow     triangle attack=1.2 release=2 lowpass=1100 detune=4 gain=0.5
define flute    triangle attack=0.05 release=0.15 vibrato=0.1 rate=5 noise=0.03 lowpass=2600 gain=0.7
define lead     square attack=0.01 release=0.08 vibrato=0.08 lowpass=2200 gain=0.4
define brass    saw attack=0.03 release=0.14 punch=-0.6 detune=6 lowpass=2600>1400 gain=0.7

define kick     sine pitch=56 punch=22 decay=0.25 gain=1.6
define tom      sine pitch=130>95 punch=8 decay=0.3 noise=0.05 lowpass=2500>300
define snare    triangle pitch=185 punch=6 noise=0.7 decay=0.18 highpass=150 lowpass=7000>3000
define hat      noise decay=0.06 highpass=6500 lowpass=11000 gain=0.35
define shaker   noise attack=0.02 decay=0.08 highpass=4000 lowpass=8000 gain=0.3
define cymbal   noise decay=1.2 highpass=4500 lowpass=11000>6000 gain=0.4
define wood     sine pitch=850 punch=5 decay=0.07 fm=1 ratio=1.6

define pop      sine pitch=380>1100 decay=0.1
define thud     sine pitch=120>55 punch=10 decay=0.22 noise=0.25 lowpass=1400>120
define boom     noise decay=0.9 lowpass=2400>50 resonance=0.2 gain=2.5
define glass    sine pitch=2400 decay=0.3 fm=2 ratio=2.76 noise=0.08 gain=0.6
define swish    noise attack=0.1 decay=0.25 highpass=300>1200 lowpass=700>5000 resonance=0.4
)";

}  // namespace engine::synth
