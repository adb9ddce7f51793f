#!/bin/sh
# Makes every sound cue the game plays. Words are spoken by espeak-ng's Korean
# voice; the other cues are synthesised with sox. Each cue named in cues.txt
# becomes <outdir>/<cue>.wav: 22050 Hz, mono, 16-bit PCM, normalised to peak
# at -1 dBFS or, for steady tones, lower.
#
# usage: make_cues.sh <outdir>
set -eu

if [ $# -ne 1 ]; then
  echo "usage: $0 <outdir>" >&2
  exit 2
fi
for tool in espeak-ng sox; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$0: $tool is not installed, so the sound cues cannot be made" >&2
    exit 1
  fi
done

here=$(cd "$(dirname "$0")" && pwd)
out=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rate=22050

fail() {
  echo "$0: $*" >&2
  exit 1
}

calc() { # <expression>
  awk "BEGIN { print $1 }"
}

# Parts are kept as 32-bit float, made at half scale so that filters and mixes
# never clip before the final normalisation. They are made at 44.1 kHz, the
# lowest rate sox plucks at. -R seeds the noise generators: the same cues
# every build.
tone() { # <part> <seconds> "<synth wave>" [effects...]
  part=$1
  len=$2
  wave=$3
  shift 3
  # shellcheck disable=SC2086 # the wave is a list of synth arguments
  sox -R -r 44100 -c 1 -n -e floating-point -b 32 "$work/$part.wav" synth "$len" $wave vol 0.5 "$@"
}

# Shifts a part to start later.
at() { # <part> <seconds>
  sox -R "$work/$1.wav" "$work/shifted.wav" pad "$2"
  mv "$work/shifted.wav" "$work/$1.wav"
}

# Mixes parts into a new part. sox scales each input so the sum cannot clip;
# the sum is then brought back to the level of a single part, so a mix can be
# mixed again against other parts at their own levels.
mix() { # <part> <parts...>
  target=$1
  shift
  count=$#
  while [ "$count" -gt 0 ]; do
    set -- "$@" "$work/$1.wav"
    shift
    count=$((count - 1))
  done
  sox -R -m "$@" "$work/$target.wav" gain -n -6
}

# Brings a part's peak to a level, in dB below full scale.
level() { # <part> <dB>
  sox -R "$work/$1.wav" "$work/levelled.wav" gain -n "$2"
  mv "$work/levelled.wav" "$work/$1.wav"
}

# Plays parts one after another as a new part.
chain() { # <part> <parts...>
  target=$1
  shift
  count=$#
  while [ "$count" -gt 0 ]; do
    set -- "$@" "$work/$1.wav"
    shift
    count=$((count - 1))
  done
  sox -R "$@" "$work/$target.wav"
}

# Writes a finished cue from a part, through optional effects, normalised to
# peak at -1 dBFS.
finish() { # <cue> <part> [effects...]
  finish_at -1 "$@"
}

# As finish, peaking at a given level: steady tones have little headroom
# between peak and loudness, so they peak lower to sound no louder than words.
finish_at() { # <dB> <cue> <part> [effects...]
  peak=$1
  cue=$2
  part=$3
  shift 3
  sox -R "$work/$part.wav" -r $rate -c 1 -e signed-integer -b 16 "$work/cue/$cue.wav" gain -h "$@" rate $rate gain -n "$peak"
}

# A word in the Korean voice as the part "word", without the silence around it.
say() { # <text> [espeak-ng options...]
  text=$1
  shift
  espeak-ng -v ko "$@" -w "$work/said.wav" "$text"
  sox -R "$work/said.wav" -e floating-point -b 32 "$work/word.wav" \
    silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse
}

# A cue that is its own word, plainly spoken.
speak() { # <cue> [espeak-ng options...]
  cue=$1
  say "$@"
  finish "$cue" word fade q 0.01 -0 0.04
}

# The recipes split each row of their small tables into $1 $2 ... with set --.
# shellcheck disable=SC2086
make_cue() { # <cue>
  case $1 in
  이름을입력하세요 | 수고하였습니다 | 고맙습니다 | 잘했습니다 | 안녕하세요 | 반갑습니다 | 감사합니다 | 도움말을보세요 | 안녕히계세요 | 다음에만나요)
    speak "$1" -s 190
    ;;
  수고했어요 | 훌륭합니다)
    speak "$1" -s 180 -p 60
    ;;
  야호)
    # Shouted from a hilltop: high and bright.
    speak "$1" -s 150 -p 90
    ;;
  아이고)
    # A groan: low, slow, and sagging at the end.
    say "$1" -s 110 -p 30
    finish "$1" word bend 0.3,-300,0.4 fade q 0.01 -0 0.08
    ;;
  꺼이)
    # A sob: the word wailed slowly, falling and shaking.
    say "$1" -s 95 -p 35
    finish "$1" word bend 0.15,-500,0.4 tremolo 7 70 fade q 0.02 -0 0.15
    ;;
  이동)
    # A short wooden tick: it sounds at every square of a walk.
    tone knock 0.06 "sine 1100/450" fade l 0.002 0.06 0.06
    tone click 0.06 "whitenoise" vol 0.3 highpass 2500 fade l 0 0.06 0.06
    mix tick knock click
    finish "$1" tick
    ;;
  띵)
    # A small bell: a clear note with one inharmonic partial, ringing out.
    tone strike 2.0 "sine 1568" fade l 0.003 2.0 2.0
    tone partial 2.0 "sine 4200" fade l 0.003 0.6 0.6 pad 0 1.4
    mix bell strike partial
    finish "$1" bell trim 0 0.9 fade t 0 -0 0.1
    ;;
  띠이이잉)
    # A buzzer: two square waves a few hertz apart, so the tone throbs.
    tone low 0.8 "square 196" lowpass 3000
    tone high 0.8 "square 203" lowpass 3000
    mix buzz low high
    finish_at -9 "$1" buzz fade t 0.005 -0 0.12
    ;;
  경쾌한연주소리)
    # A bright rising fanfare, plucked, over a walking bass.
    i=0
    for n in "C5 0.00" "E5 0.12" "G5 0.24" "C6 0.36" "G5 0.52" "C6 0.64" "E6 0.76"; do
      set -- $n
      tone "note$i" 0.5 "pluck $1" fade t 0 0.5 0.2
      at "note$i" "$2"
      i=$((i + 1))
    done
    for n in "C3 0.00" "G3 0.24" "E3 0.48" "C3 0.76"; do
      set -- $n
      tone "note$i" 0.45 "pluck $1" fade t 0 0.45 0.2
      at "note$i" "$2"
      i=$((i + 1))
    done
    tone "note$i" 0.5 "pluck G5" fade t 0 0.5 0.3
    at "note$i" 0.76
    mix tune note0 note1 note2 note3 note4 note5 note6 note7 note8 note9 note10 note11
    finish 경쾌한연주소리 tune fade t 0 -0 0.2
    ;;
  박수소리)
    # Applause: a crowd of clappers, each clapping at a pace of their own.
    i=0
    for c in "0.21 0.00 1100" "0.23 0.05 1500" "0.19 0.11 900" "0.25 0.03 1800" \
      "0.22 0.14 1300" "0.27 0.08 2200" "0.18 0.02 1000" "0.24 0.17 1600" \
      "0.20 0.07 1200" "0.26 0.12 2000" "0.17 0.09 1400" "0.29 0.04 950"; do
      set -- $c
      tone "clap$i" 0.04 "whitenoise" bandpass "$3" 1.2q fade l 0.001 0.04 0.04 pad 0 "$(calc "$1 - 0.04")" repeat 8
      at "clap$i" "$2"
      i=$((i + 1))
    done
    mix claps clap0 clap1 clap2 clap3 clap4 clap5 clap6 clap7 clap8 clap9 clap10 clap11
    # The hands too far away to tell apart.
    tone hall 1.4 "pinknoise" vol 0.4 bandpass 1500 0.7q tremolo 13 60
    mix crowd claps hall
    finish 박수소리 crowd trim 0 1.4 fade q 0.1 -0 0.5
    ;;
  볼링하는소리)
    # A ball rolling down the lane, then the pins scattering.
    tone roll 0.85 "brownnoise" lowpass 600 tremolo 9 35 fade t 0.5 -0 0.05
    level roll -3
    i=0
    for p in "1047 0.82" "1319 0.84" "880 0.87" "1568 0.90" "1175 0.94" "784 0.99" "1397 1.05" "988 1.12"; do
      set -- $p
      tone "pin$i" 0.3 "pluck $1 0 0 12" fade l 0 0.3 0.3
      at "pin$i" "$2"
      i=$((i + 1))
    done
    tone crash 0.25 "whitenoise" highpass 1200 fade l 0.002 0.25 0.25
    at crash 0.82
    mix pins pin0 pin1 pin2 pin3 pin4 pin5 pin6 pin7 crash
    mix lane roll pins
    finish 볼링하는소리 lane trim 0 1.4 fade t 0 -0 0.15
    ;;
  비명소리)
    # A scream falling away: a bright wail sliding down, trembling.
    tone wail 1.2 "sawtooth 1500-260" bandpass 1100 0.8q tremolo 8 40 fade q 0.03 -0 0.3
    tone breath 1.2 "whitenoise" vol 0.15 bandpass 2500 1q fade q 0.03 -0 0.5
    mix scream wail breath
    finish 비명소리 scream
    ;;
  어린이웃음)
    # Children laughing: quick bright "ha" bursts from two voices.
    i=0
    for b in "620 0.00" "600 0.14" "585 0.28" "570 0.42" "550 0.56" "530 0.70"; do
      set -- $b
      tone "ha$i" 0.09 "sawtooth $1-$(calc "$1 * 0.85")" bandpass 1300 1q fade h 0.015 0.09 0.05
      at "ha$i" "$2"
      i=$((i + 1))
    done
    # The second child joins in a little late and a little higher.
    for b in "760 0.30" "740 0.44" "720 0.58" "700 0.72" "680 0.86"; do
      set -- $b
      tone "ha$i" 0.08 "sawtooth $1-$(calc "$1 * 0.85")" bandpass 1600 1q fade h 0.015 0.08 0.05
      at "ha$i" "$2"
      i=$((i + 1))
    done
    mix laugh ha0 ha1 ha2 ha3 ha4 ha5 ha6 ha7 ha8 ha9 ha10
    tone air 1.0 "whitenoise" vol 0.08 highpass 3000 tremolo 7 90
    mix giggle laugh air
    finish 어린이웃음 giggle trim 0 1.0 fade t 0 -0 0.1
    ;;
  룰루룰루루)
    # "Lu-lu lu-lu luu" hummed: a soft voice-like tone on a little tune.
    i=0
    for n in "G4 0.16" "E4 0.16" "G4 0.16" "E4 0.16" "C5 0.40"; do
      set -- $n
      tone "hum$i" "$2" "triangle $1" lowpass 1200 fade h 0.03 -0 0.05
      i=$((i + 1))
    done
    chain tune hum0 hum1 hum2 hum3 hum4
    finish_at -8 룰루룰루루 tune tremolo 5 15
    ;;
  *)
    fail "no recipe for the cue '$1'"
    ;;
  esac
}

mkdir -p "$work/cue"
while IFS= read -r name; do
  [ -n "$name" ] || continue
  make_cue "$name"
  # A cue must sound: refuse an empty or silent result.
  sox "$work/cue/$name.wav" -n stat 2>"$work/stat.txt"
  awk '
    /^Length/ { len = $3 }
    /^Maximum amplitude/ { peak = $3 }
    /^Minimum amplitude/ { if (-$3 > peak) peak = -$3 }
    END { exit (len < 0.02 || peak < 0.1) }
  ' "$work/stat.txt" || fail "the cue '$name' came out empty or silent"
done <"$here/cues.txt"

mkdir -p "$out"
for f in "$work"/cue/*.wav; do
  mv "$f" "$out/"
done
