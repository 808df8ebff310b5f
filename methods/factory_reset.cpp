// Factory resets of the physical block: a code written to phys_factory_reset.
// A reset happens only after the user has confirmed its prompt: a prompt
// that fails or is cancelled stops the run even with noAbort set.
#include "methods/MethodRun.h"

namespace {

// Codes stored in ID_phys_factory_reset before its write command. The params method stores
// kResetToFactorySettings, the warm method stores kWarmStart and the address method stores
// kResetBusAddress. The device-specific method stores whatever the user enters instead.
constexpr int32_t kResetToFactorySettings = 1;
constexpr int32_t kWarmStart = 2506;
constexpr int32_t kResetBusAddress = 2712;
// Capacity of each TextLocal buffer here; the warm-start method also hands this same number to the
// host as the local iLen.
constexpr int32_t kTextLocalSize = 512;

// The params method uses this text both as its label and as its confirmation prompt, so editing it
// changes both at once.
const char* const kFactoryResetText =
    "Factory Reset  |de|Rücksetzen in Auslieferzustand  |fr|Remise à l'état de livraison  |it|Reset allo stato d "
    "fornitura  |es|Reposición al estado original de suministro";

// Writes the reset code the variable holds and ends twice.
void writeResetCode(MethodRun& run) {
    // Sets nothing itself: each caller must have stored the code first, either by putInt or, in
    // the device-specific method, through confirmRequestValue.
    run.sendWrite(ID_write_phys_factory_reset);
    run.end();
    run.end();
}

}  // namespace

// ---------------------------------------------------------------------------
// method_phys_factory_reset_params

CDDObject* attr_method_phys_factory_reset_params(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // The label passed here is kFactoryResetText, the same text the body's prompt then shows.
    return describeMethod(calc, context, object, SetterOrder::ClassAccessLabel, DD_ACCESS_0, 14, kFactoryResetText);
}

int32_t body_method_phys_factory_reset_params(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                              int32_t runArgument, bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        // An empty list hands the host no locals before the prompt; the warm-start and
        // device-specific methods hand over theirs at this point.
        run.setLocals({});
        // Comes before putInt, so a run stopped here has neither changed ID_phys_factory_reset nor
        // sent a write.
        run.confirmPrompt(kFactoryResetText);
        run.putInt(ID_phys_factory_reset, kResetToFactorySettings);
        writeResetCode(run);
    });
}

// ---------------------------------------------------------------------------
// method_phys_factory_reset_warm

CDDObject* attr_method_phys_factory_reset_warm(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::ClassAccessLabel, DD_ACCESS_0, 14,
                          "Warm start  |de|Warmstart  |fr|Démarrage à chaud  |it|Avvio a caldo  |es|Arranque en "
                          "caliente");
}

int32_t body_method_phys_factory_reset_warm(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                            int32_t runArgument, bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        TextLocal<kTextLocalSize> sz;
        const int32_t iLen = kTextLocalSize;
        // sz receives the prompt text before setLocals hands it over as the local "sz", and the
        // prompt then shows the same buffer.
        sz.assign("Warm start|de|Warmstart|fr|Démarrage à chaud|it|Avvio a caldo|sp|Arranque en caliente");
        run.setLocals({{"sz", sz.c_str()}, {"iLen", iLen}});
        // As in the params method, the prompt comes before putInt, so a run stopped here leaves
        // the reset code untouched and sends nothing.
        run.confirmPrompt(sz.c_str());
        run.putInt(ID_phys_factory_reset, kWarmStart);
        writeResetCode(run);
    });
}

// ---------------------------------------------------------------------------
// method_phys_factory_reset_address: no prompt.

CDDObject* attr_method_phys_factory_reset_address(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::ClassAccessLabel, DD_ACCESS_0, 14,
                          "Reset Address to '126'  |de|Rücksetzen der Adresse auf '126'  |fr|Remise de l'adresse à "
                          "'126'  |it|Riportare l'indirizzo su '126'  |es|Reponer dirección a '126'");
}

int32_t body_method_phys_factory_reset_address(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                               int32_t runArgument, bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        // No prompt at all: the code is stored and written as soon as the method runs.
        run.putInt(ID_phys_factory_reset, kResetBusAddress);
        writeResetCode(run);
    });
}

// ---------------------------------------------------------------------------
// method_phys_factory_reset_device_specific: the user enters the code.

CDDObject* attr_method_phys_factory_reset_device_specific(CAttributeCalculation& calc, int32_t context,
                                                          CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::ClassAccessLabel, DD_ACCESS_0, 14,
                          "Reset (device specific)  |de|Rücksetzen (Gerätespezifisch)  |fr|Remise à zéro (spécifique "
                          "à l'appareil)  |it|Reset (specifico per il tipo di dispositivo)  |es|Reset (específ. "
                          "aparato)");
}

int32_t body_method_phys_factory_reset_device_specific(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                                       int32_t runArgument, bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        TextLocal<kTextLocalSize> sz;
        // sz is handed over as a local without any text assigned to it.
        run.setLocals({{"sz", sz.c_str()}});
        // The user's entry lands directly in ID_phys_factory_reset, so no putInt follows and
        // writeResetCode sends exactly the entered code.
        run.confirmRequestValue("Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset", nullptr,
                                ID_phys_factory_reset);
        writeResetCode(run);
    });
}
