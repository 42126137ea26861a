/*
 * Synthesises one note as the sum of an instrument's partials. Play sizes a buffer for each
 * partial, fills it through Pluck or Oscillate and hands it to Shape, which applies gain and
 * envelope in place. Random numbers come from the caller's Dice in partial and sample order, so
 * reordering partials or adding a roll changes the noise that follows.
 */
#include "Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace Synth {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
// Keeps filter centres that follow the pitch below 22050 Hz, where the tangent in BandFilter has
// its pole, and leaves a plucked string at least two cells of delay.
constexpr float HighestPitch = 16000;
constexpr float SixtyDecibels = 0.001f;

/// A state-variable band filter, which stays stable while its centre moves.
class BandFilter {
public:
    float Pass(float input, float centre, float resonance) {
        const float g = std::tan(Pi * centre / SampleRate);
        const float band = (first + g * (input - second)) / (1 + g * (g + 1 / resonance));
        first = 2 * band - first;
        second += 2 * g * band;
        // Dividing by the resonance brings the gain at the centre back to 1, so a sharper band is
        // not louder there.
        return band / resonance;
    }

private:
    float first = 0;
    float second = 0;
};

/// A plucked string: a burst that runs round a delay line and loses its highs on every lap.
void Pluck(std::vector<float>& samples, float pitch, Dice& dice) {
    // Averaging neighbours delays by half a sample, and an all-pass filter adds the fraction that tunes the string.
    const float period = SampleRate / pitch - 0.5f;
    // Holding back 0.1 keeps the fraction at 0.1 or more and thus `tuning` well below 1, where the
    // all-pass would ring on. At 440 Hz the period is 99.73, which gives 99 cells, a fraction of
    // 0.73 and a tuning of 0.16.
    std::vector<float> line(static_cast<size_t>(period - 0.1f));
    const float fraction = period - line.size();
    const float tuning = (1 - fraction) / (1 + fraction);

    constexpr float PluckPoint = 0.22f;
    float roughness = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        const float along = static_cast<float>(i) / line.size();
        roughness += 0.4f * (dice.Roll() - roughness);
        line[i] = 1.6f * std::min(along / PluckPoint, (1 - along) / (1 - PluckPoint)) + 0.45f * roughness;
    }
    // The averaging and the all-pass both let a constant offset through undiminished, so it would
    // keep circling in the line.
    const float mean = std::reduce(line.begin(), line.end()) / line.size();
    for (float& value : line) value -= mean;

    float previous = 0, tunedIn = 0, tunedOut = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        float& cell = line[i % line.size()];
        samples[i] = cell;
        const float averaged = (cell + previous) / 2;
        previous = cell;
        tunedOut = tuning * (averaged - tunedOut) + tunedIn;
        tunedIn = averaged;
        cell = tunedOut;
    }
}

void Oscillate(std::vector<float>& samples, const Partial& partial, float pitch, Dice& dice) {
    BandFilter filter, secondFilter;
    // `glide` holds the excess over the final pitch, which shrinks to 37% in each `glideTime`: a
    // factor of 2 is down to about 1.37 after the first.
    const float settling = std::exp(-1 / (partial.glideTime * SampleRate));
    float glide = partial.glide - 1;
    float phase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const float vibrato = partial.vibratoDepth * std::sin(2 * Pi * partial.vibratoRate * i / SampleRate);
        const float now = std::min(pitch * (1 + glide) * (1 + vibrato), HighestPitch);
        glide = std::abs(glide) < 1e-6f ? 0 : glide * settling;
        // Summing the phase, rather than computing it from the time, keeps the wave continuous
        // while the pitch moves.
        phase += now / SampleRate;
        phase -= std::floor(phase);
        if (partial.wave == Wave::Sine) {
            samples[i] = std::sin(2 * Pi * phase);
            continue;
        }
        const float centre = partial.formant > 0 ? partial.formant : now;
        // Noise is made up for what its band leaves out, so that gains mean about the same at every pitch.
        const float raw =
            partial.wave == Wave::Saw ? 4 * phase - 2 : dice.Roll() * std::sqrt(9000 * partial.resonance / centre);
        // Two passes steepen both sides of the band; each needs its own filter, as the state
        // carries over between samples.
        samples[i] = secondFilter.Pass(filter.Pass(raw, centre, partial.resonance), centre, partial.resonance);
    }
}

void Shape(std::vector<float>& samples, const Partial& partial, float decayStart) {
    const float falling = std::pow(SixtyDecibels, 1 / (partial.decay * SampleRate));
    float level = 1;
    for (size_t i = 0; i < samples.size(); ++i) {
        const float time = static_cast<float>(i) / SampleRate;
        const float rise = std::min(time / partial.attack, 1.0f);
        if (time > decayStart) level *= falling;
        // Subtracting the floor brings the level to about zero as the buffer ends, which avoids a
        // click. The cubic starts and ends the attack with zero slope.
        samples[i] *= partial.gain * rise * rise * (3 - 2 * rise) * (level - SixtyDecibels);
    }
}

} // namespace

std::vector<float> Play(const Instrument& instrument, float pitch, float length, Dice& dice) {
    std::vector<float> sum;
    for (const Partial& partial : instrument.partials) {
        // Without `held` the note's length plays no part. A held note of 0.5 s with a decay of 0.3
        // s gets 0.8 s of samples.
        const float decayStart = std::max(partial.attack, partial.held ? length : 0);
        std::vector<float> samples(static_cast<size_t>((decayStart + partial.decay) * SampleRate));
        if (partial.wave == Wave::String) {
            Pluck(samples, std::min(pitch * partial.ratio, HighestPitch), dice);
        } else {
            Oscillate(samples, partial, pitch * partial.ratio, dice);
        }
        Shape(samples, partial, decayStart);
        sum.resize(std::max(sum.size(), samples.size()));
        std::transform(samples.begin(), samples.end(), sum.begin(), sum.begin(), std::plus());
    }
    return sum;
}

} // namespace Synth
