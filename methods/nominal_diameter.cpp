// Nominal diameter from pipe standard: a diameter the new pipe standard does
// not offer is replaced by DN80/3IN, which every standard offers.
#include "methods/MethodRun.h"

namespace {

constexpr int32_t kDN80 = 3;
// Capacity of the mess_str buffer.
constexpr std::size_t kTextLocalSize = 512;

// Whether pipe standard P keeps diameter D; every comparison reads P anew.
// Diameters not listed are offered by every standard.
bool standardKeepsDiameter(MethodRun& run, int32_t pipeStandard, int32_t diameter) {
    // p reads the pipe standard afresh on each call, so one case can read it several times.
    // Example: diameter 2 under standard 6 reads it three times and is kept; under standard 3 it
    // reads four times and is not kept.
    auto p = [&] { return run.getInt(pipeStandard); };
    switch (diameter) {
    case 2:
        return p() == 0 || p() == 1 || p() == 6 || p() == 7;
    case 10:
        return p() == 0 || p() == 1 || (p() >= 6 && p() <= 10);
    case 13:
    case 16:
    case 17:
        return (p() >= 0 && p() <= 3) || p() == 5;
    case 14:
    case 21:
    case 22:
    case 23:
        // Example: diameter 14 under standard 3 matches neither test, so it is not kept and
        // becomes kDN80.
        return p() == 0 || p() == 1;
    case 15:
        return (p() >= 0 && p() <= 3) || p() == 5 || (p() >= 8 && p() <= 10);
    case 18:
        return p() == 0 || p() == 1 || p() == 3 || p() == 5 || (p() >= 8 && p() <= 10);
    case 19:
        return p() == 0 || p() == 1 || (p() >= 8 && p() <= 10);
    default:
        // kDN80's value 3 has no case of its own, so the replacement diameter is itself kept under
        // any standard.
        return true;
    }
}

void checkNominalDiameter(MethodRun& run, int32_t nominalDiameter, int32_t pipeStandard) {
    TextLocal<kTextLocalSize> mess_str;
    mess_str.assign("mess_invalide_setting");
    // The diameter is read once and switched on; only the pipe standard is read again.
    const int32_t diameter = run.getInt(nominalDiameter);
    if (!standardKeepsDiameter(run, pipeStandard, diameter)) {
        // Locals and the message appear only when the diameter is replaced; mess_str holds a
        // dictionary key, shown before putInt runs.
        run.setLocals({{"mess_str", mess_str.c_str()}});
        run.dictionaryMessage(mess_str.c_str());
        // The value is only stored locally; no write command is sent here.
        run.putInt(nominalDiameter, kDN80);
    }
    // end runs whether or not the diameter was replaced.
    run.end();
}

}  // namespace

// ---------------------------------------------------------------------------
// meth_set_trans1_nominal_diameter

CDDObject* attr_meth_set_trans1_nominal_diameter(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::LabelAccessClass, DD_ACCESS_1, 14, "");
}

int32_t body_meth_set_trans1_nominal_diameter(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                              int32_t runArgument, bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        checkNominalDiameter(run, ID_trans1_nominal_diameter, ID_trans1_pipe_standard);
    });
}

// ---------------------------------------------------------------------------
// meth_set_trans2_nominal_diameter

CDDObject* attr_meth_set_trans2_nominal_diameter(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::LabelAccessClass, DD_ACCESS_1, 14, "");
}

int32_t body_meth_set_trans2_nominal_diameter(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                              int32_t runArgument, bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        checkNominalDiameter(run, ID_trans2_nominal_diameter, ID_trans2_pipe_standard);
    });
}
