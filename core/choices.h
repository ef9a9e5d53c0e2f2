// SPDX-License-Identifier: GPL-3.0-or-later
// The choices a question is computed with, the same on every backend: the
// coil model, and for a coil wound from wire the model that gave its
// inductance and how it is mounted.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace tavelin {

// The window's long coil, Nagaoka's current sheet, and the coil as wound
// from round wire (real_coil.h).
enum class CoilModel { Simple, Nagaoka, Rosa };

// A coil model by its tavelin-calc name and its caption in the forms.
struct ModelChoice {
  CoilModel model;
  std::string_view name;     // "simple", "nagaoka", "rosa"
  std::string_view caption;  // "lange Spule", "Nagaoka", "Rosa (runder Draht)"
};
inline constexpr std::array<ModelChoice, 3> ModelChoiceTable = {{
    {CoilModel::Simple, "simple", "lange Spule"},
    {CoilModel::Nagaoka, "nagaoka", "Nagaoka"},
    {CoilModel::Rosa, "rosa", "Rosa (runder Draht)"},
}};
inline constexpr std::span<const ModelChoice> ModelChoices() { return ModelChoiceTable; }

// Which model gave a wound coil's inductance: Nagaoka's current sheet less
// Rosa's round-wire corrections, where the pitch p = l/N is at most D/10,
// or the helix's own integral beyond (helix.h).
enum class WireModel { Rosa, Helix };

// How a coil stands for its self-resonance: free, both ends open (Knight's
// half-wave helical line), or grounded at one end (its inductance with
// Medhurst's self-capacitance).
enum class Mounting { Free, Grounded };

// A mounting by its tavelin-calc name and its caption in the forms.
struct MountingChoice {
  Mounting mounting;
  std::string_view name;     // "free", "grounded"
  std::string_view caption;  // "frei (beide Enden offen)", "einseitig geerdet"
};
inline constexpr std::array<MountingChoice, 2> MountingChoiceTable = {{
    {Mounting::Free, "free", "frei (beide Enden offen)"},
    {Mounting::Grounded, "grounded", "einseitig geerdet"},
}};
inline constexpr std::span<const MountingChoice> MountingChoices() { return MountingChoiceTable; }

// The names tavelin-calc writes and reads: "rosa", "helix"; "free",
// "grounded".
inline constexpr std::string_view NameOf(WireModel model) {
  return model == WireModel::Rosa ? "rosa" : "helix";
}
inline constexpr std::string_view NameOf(Mounting mounting) {
  return MountingChoiceTable[mounting == Mounting::Free ? 0 : 1].name;
}
inline constexpr const MountingChoice& ChoiceOf(Mounting mounting) {
  return MountingChoiceTable[mounting == Mounting::Free ? 0 : 1];
}

// What the forms say of the model that gave a wound coil's inductance.
//   Rosa -> "Rosa (Steigung bis D/10)"
inline constexpr std::string_view CaptionOf(WireModel model) {
  return model == WireModel::Rosa ? "Rosa (Steigung bis D/10)" : "Helix (Steigung \u00fcber D/10)";
}

}  // namespace tavelin
