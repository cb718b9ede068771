#include "engine/core/StableMath.h"

#include <cmath>
#include <limits>

namespace wg::stable {

namespace {

constexpr double kPi = 3.141592653589793238462643;
constexpr double kHalfPi = 1.570796326794896619231322;
// pi/2 in three parts, each exact in a double, for reducing arguments without losing
// the low bits (Cody and Waite).
constexpr double kHalfPi1 = 1.5707963267341256e+00;
constexpr double kHalfPi2 = 6.0771005065061922e-11;
constexpr double kHalfPi3 = 2.0222662487959506e-21;

// sin and cos of r in [-pi/4, pi/4] by their series, far past float's precision.
double SinSeries(double r) {
    const double r2 = r * r;
    double p = 1.0 / 1307674368000.0;  // 1/15!
    p = p * -r2 + 1.0 / 6227020800.0;  // 1/13!
    p = p * -r2 + 1.0 / 39916800.0;    // 1/11!
    p = p * -r2 + 1.0 / 362880.0;      // 1/9!
    p = p * -r2 + 1.0 / 5040.0;        // 1/7!
    p = p * -r2 + 1.0 / 120.0;         // 1/5!
    p = p * -r2 + 1.0 / 6.0;           // 1/3!
    return r - r * r2 * p;
}

double CosSeries(double r) {
    const double r2 = r * r;
    double p = 1.0 / 20922789888000.0;  // 1/16!
    p = p * -r2 + 1.0 / 87178291200.0;  // 1/14!
    p = p * -r2 + 1.0 / 479001600.0;    // 1/12!
    p = p * -r2 + 1.0 / 3628800.0;      // 1/10!
    p = p * -r2 + 1.0 / 40320.0;        // 1/8!
    p = p * -r2 + 1.0 / 720.0;          // 1/6!
    p = p * -r2 + 1.0 / 24.0;           // 1/4!
    return 1.0 - r2 * (0.5 - r2 * p);
}

// x = quadrant * pi/2 + r with r in [-pi/4, pi/4].
double Reduce(double x, long long& quadrant) {
    const double k = std::floor(x / kHalfPi + 0.5);
    quadrant = static_cast<long long>(k);
    return ((x - k * kHalfPi1) - k * kHalfPi2) - k * kHalfPi3;
}

double SinOf(double x) {
    long long q = 0;
    const double r = Reduce(x, q);
    switch (q & 3) {
        case 0:
            return SinSeries(r);
        case 1:
            return CosSeries(r);
        case 2:
            return -SinSeries(r);
        default:
            return -CosSeries(r);
    }
}

double CosOf(double x) {
    long long q = 0;
    const double r = Reduce(x, q);
    switch (q & 3) {
        case 0:
            return CosSeries(r);
        case 1:
            return -SinSeries(r);
        case 2:
            return -CosSeries(r);
        default:
            return SinSeries(r);
    }
}

// atan of t in [0, 1]: shifted by pi/6 above tan(pi/12), then the series.
double AtanUnit(double t) {
    constexpr double kTanPi12 = 0.2679491924311227;
    constexpr double kSqrt3 = 1.7320508075688772;
    double offset = 0.0;
    if (t > kTanPi12) {
        t = (t * kSqrt3 - 1.0) / (t + kSqrt3);
        offset = kPi / 6.0;
    }
    const double t2 = t * t;
    double p = 0.0;
    for (int n = 25; n >= 3; n -= 2) p = p * -t2 + 1.0 / n;  // 1/3 - t2/5 + ... - t2^11/25
    return offset + t - t * t2 * p;
}

double AtanOf(double t) {
    const double a = std::fabs(t);
    const double r = a > 1.0 ? kHalfPi - AtanUnit(1.0 / a) : AtanUnit(a);
    return t < 0.0 ? -r : r;
}

double Atan2Of(double y, double x) {
    if (std::isnan(x) || std::isnan(y)) return std::numeric_limits<double>::quiet_NaN();
    if (x == 0.0 && y == 0.0) return std::signbit(x) ? std::copysign(kPi, y) : std::copysign(0.0, y);
    if (std::isinf(x) || std::isinf(y)) return std::atan2(y, x);  // exact multiples of pi/4 either way
    if (std::fabs(y) > std::fabs(x)) return std::copysign(kHalfPi, y) - AtanOf(x / y);
    const double a = AtanOf(y / x);
    if (x > 0.0) return a;
    return y < 0.0 || (y == 0.0 && std::signbit(y)) ? a - kPi : a + kPi;
}

}  // namespace

float Sin(float radians) {
    return static_cast<float>(SinOf(radians));
}

float Cos(float radians) {
    return static_cast<float>(CosOf(radians));
}

float Atan2(float y, float x) {
    return static_cast<float>(Atan2Of(y, x));
}

float Asin(float x) {
    if (!(std::fabs(x) <= 1.0f)) return std::numeric_limits<float>::quiet_NaN();
    const double d = x;
    return static_cast<float>(Atan2Of(d, std::sqrt((1.0 - d) * (1.0 + d))));
}

float Acos(float x) {
    if (!(std::fabs(x) <= 1.0f)) return std::numeric_limits<float>::quiet_NaN();
    const double d = x;
    return static_cast<float>(Atan2Of(std::sqrt((1.0 - d) * (1.0 + d)), d));
}

float Exp(float x) {
    if (std::isnan(x)) return x;
    if (x > 88.8f) return std::numeric_limits<float>::infinity();
    if (x < -104.0f) return 0.0f;
    // x = k ln 2 + r with |r| <= ln2 / 2; e^r by its series; then scaled by 2^k exactly.
    constexpr double kLn2Hi = 6.93147180369123816490e-01;
    constexpr double kLn2Lo = 1.90821492927058770002e-10;
    const double d = x;
    const double k = std::floor(d / 0.6931471805599453 + 0.5);
    const double r = (d - k * kLn2Hi) - k * kLn2Lo;
    double p = 1.0;
    for (int n = 14; n >= 1; --n) p = 1.0 + p * r / n;
    return static_cast<float>(std::ldexp(p, static_cast<int>(k)));
}

glm::quat AngleAxis(float radians, const glm::vec3& unitAxis) {
    const float s = Sin(radians * 0.5f);
    return glm::quat(Cos(radians * 0.5f), unitAxis.x * s, unitAxis.y * s, unitAxis.z * s);
}

glm::quat Slerp(const glm::quat& from, const glm::quat& to, float t) {
    glm::quat z = to;
    float cosTheta = glm::dot(from, to);
    // The shorter way round.
    if (cosTheta < 0.0f) {
        z = -to;
        cosTheta = -cosTheta;
    }
    // Nearly the same rotation: a straight mix, as sin(angle) is too small to divide by.
    if (cosTheta > 1.0f - std::numeric_limits<float>::epsilon())
        return glm::quat(glm::mix(from.w, z.w, t), glm::mix(from.x, z.x, t), glm::mix(from.y, z.y, t),
                         glm::mix(from.z, z.z, t));
    const float angle = Acos(cosTheta);
    return (Sin((1.0f - t) * angle) * from + Sin(t * angle) * z) / Sin(angle);
}

}  // namespace wg::stable
