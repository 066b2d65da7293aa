#pragma once

namespace v2 {

// `v`, already a whole number, as a long long: values beyond the type's
// reach give its largest magnitude with their sign (never the lowest value,
// whose text no screen should show), and a value that is not a number gives 0.
long long saturatingWhole(double v);

}  // namespace v2
