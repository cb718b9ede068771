#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace wg {

// Helpers shared by the records' equality, hash and text form.
namespace RecordFormat {

// Numbers compare by value, with NaN equal to NaN (and +0 equal to -0).
bool SameFloat(float a, float b);

// Mixes one more value into a running hash.
void Combine(std::size_t& seed, std::size_t value);
std::size_t HashFloat(float value);
template <class T>
std::size_t HashPointer(const std::shared_ptr<T>& pointer) {
    return std::hash<const void*>{}(static_cast<const void*>(pointer.get()));
}

// General form with at most 7 significant digits: 1.2 -> "1.2", 1 -> "1".
std::string FormatFloat(float value);
std::string FormatBool(bool value);

}  // namespace RecordFormat

}  // namespace wg
