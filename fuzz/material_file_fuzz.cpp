// Reads arbitrary bytes as a material file and checks that every record read
// writes back to a line that reads as the same record, that a whole file of
// them reads back the same, and that lookups never give a value that is not
// a finite number.
#include "materials/material_file.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

using namespace plandor::materials;

namespace {

[[noreturn]] void fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "material file round trip: %s\n%s\n", what, detail.c_str());
    std::abort();
}

bool sameRecord(const Material& a, const Material& b) {
    if (a.name != b.name || a.type != b.type || a.chart != b.chart || a.alloy != b.alloy) return false;
    for (std::size_t k = 0; k < a.stress.size(); ++k) {
        if (a.stress[k] != b.stress[k]) return false;
    }
    return true;
}

// What the file can hold: text fields without a quote or line break, and
// stresses a material can have (a non-finite one is written as 0).
bool writable(const Material& m) {
    if (textFieldProblem(m)) return false;
    for (const double s : m.stress)
        if (std::isfinite(s) && !allowableInRange(s)) return false;
    return true;
}

void checkLine(const Material& m) {
    const std::string line = formatRecord(m);
    if (line.find("nan") != std::string::npos || line.find("inf") != std::string::npos) {
        // Text fields may hold those letters; only the numbers matter here.
        const std::size_t numbers = line.rfind('"');
        if (line.find("nan", numbers) != std::string::npos || line.find("inf", numbers) != std::string::npos)
            fail("a stress was written as nan or inf", line);
    }
    if (!writable(m)) return;
    const FileContents back = parse(line);
    if (back.records.size() != 1 || back.skipped != 0) fail("a written line does not read as one record", line);
    if (!sameRecord(m, back.records[0])) fail("a written line reads back different", line);
}

// A record built straight from the bytes, stresses included, so the writer
// also meets values no file could hold (NaN, infinities, denormals).
Material recordFromBytes(const std::uint8_t* data, std::size_t size) {
    Material m;
    std::size_t used = 0;
    for (std::size_t k = 0; k < m.stress.size() && used + sizeof(double) <= size; ++k) {
        std::memcpy(&m.stress[k], data + used, sizeof(double));
        used += sizeof(double);
    }
    const std::string_view rest(reinterpret_cast<const char*>(data) + used, size - used);
    const std::size_t quarter = rest.size() / 4;
    m.name = rest.substr(0, quarter);
    m.type = rest.substr(quarter, quarter);
    m.chart = rest.substr(2 * quarter, quarter);
    m.alloy = rest.substr(3 * quarter);
    return m;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const FileContents file = parse(bytes);
    if (file.skipped < 0 || (file.skipped > 0) != (file.firstSkippedLine > 0))
        fail("skipped lines miscounted", std::to_string(file.skipped) + " / " + std::to_string(file.firstSkippedLine));

    std::string whole;
    std::vector<Material> kept;
    for (const Material& m : file.records) {
        for (const double s : m.stress) {
            if (!std::isfinite(s)) fail("a stress read is not finite", formatRecord(m));
        }
        checkLine(m);
        if (writable(m)) {
            whole += formatRecord(m);
            whole += "\r\n";
            kept.push_back(m);
        }
    }
    const FileContents again = parse(whole);
    if (again.skipped != 0 || again.records.size() != kept.size()) fail("a written file reads back short", whole);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (!sameRecord(kept[i], again.records[i])) fail("a written file reads back different", whole);
    }

    // A record from raw bytes: non-finite stresses are written as 0, every
    // other one reads back exactly.
    const Material raw = recordFromBytes(data, size);
    if (writable(raw)) {
        const FileContents back = parse(formatRecord(raw));
        if (back.records.size() != 1) fail("a raw record does not read back", formatRecord(raw));
        for (std::size_t k = 0; k < raw.stress.size(); ++k) {
            const double want = std::isfinite(raw.stress[k]) ? raw.stress[k] : 0.0;
            if (back.records[0].stress[k] != want) fail("a raw stress reads back different", formatRecord(raw));
        }
    }
    const double thousands = raw.stress[0];
    const double psi = psiFromThousands(thousands);
    if (!std::isfinite(psi)) fail("psiFromThousands gave a value that is not finite", "");
    // Denormals carry too few digits for their decimal form to mean much.
    if (std::isfinite(thousands * 1000) && std::fabs(thousands) >= 1e-300 &&
        std::fabs(psi - thousands * 1000) > 1e-12 * std::fabs(thousands * 1000))
        fail("psiFromThousands strays from the product", std::to_string(thousands));

    // Lookups on whatever was read: always finite.
    const double temps[] = {-20, 100, 100.5, 625, 650, 1500, 1501, raw.stress[1]};
    for (const Material& m : file.records) {
        for (const double T : temps) {
            for (const bool interpolate : {false, true}) {
                const Allowable a = lookup(file.records, m.name, T, interpolate);
                if (!a.found || !std::isfinite(a.test) || !std::isfinite(a.design))
                    fail("a lookup went wrong", m.name);
            }
        }
        break;  // one name is enough; lookups are a full pass each
    }
    (void)namesOfTypes(file.records, "PSTB");
    return 0;
}
