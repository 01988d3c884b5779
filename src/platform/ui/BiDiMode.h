#pragma once
// The reading order of a button's caption. Right to left, the caption is drawn by a label inside the
// button, set against its right edge and running leftwards from there as it grows, as a cheque's amount
// in words and its payee are printed; the letters keep the order they are written in, so a Latin text
// keeps its brackets and asterisks where they stand. The caption, the accelerator key and the clicks
// stay the button's.

namespace kf::ui {

class TButton;

enum class TBiDiMode { bdLeftToRight, bdRightToLeft };

void SetBiDiMode(TButton &button, TBiDiMode mode);
TBiDiMode BiDiMode(const TButton &button);

} // namespace kf::ui
