// Access-code and private-code entry of channel 1's access lock.
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <optional>

#include "methods/MethodRun.h"

namespace {

constexpr int32_t kLocked = 0;
constexpr int32_t kCustomerAccess = 1;
constexpr int32_t kServiceAccess = 2;

// The service access code is a site secret, not part of the plug-in: it is
// read at run time from the environment variable DTM_SERVICE_ACCESS_CODE (a
// decimal integer). Without a valid setting no entered code opens service
// access. The value is only compared; it is never put, sent, shown or handed
// to the context.
std::optional<int32_t> serviceAccessCode() {
    const char* setting = std::getenv("DTM_SERVICE_ACCESS_CODE");
    if (setting == nullptr || *setting == '\0') return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(setting, &end, 10);
    if (errno != 0 || end == setting || *end != '\0') return std::nullopt;
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int32_t>(value);
}

// The access status for the code just stored: the private code first, then
// the service access code, else locked.
void decideAccessStatus(MethodRun& run, int32_t privateCode) {
    if (run.getInt(ID_trans1_lock_access_code) == privateCode) {
        run.putInt(ID_trans1_lock_access_status, kCustomerAccess);
        return;
    }
    const std::optional<int32_t> serviceCode = serviceAccessCode();
    if (run.getInt(ID_trans1_lock_access_code) == serviceCode) {
        run.putInt(ID_trans1_lock_access_status, kServiceAccess);
        return;
    }
    run.putInt(ID_trans1_lock_access_status, kLocked);
}

}  // namespace

// ---------------------------------------------------------------------------
// enter_access_code: the code comes from the variable whose action runs it.

CDDObject* attr_enter_access_code(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::ClassAccessLabel, DD_ACCESS_0, 14, "Set");
}

int32_t body_enter_access_code(CAttributeCalculation& calc, int32_t context, CDDObject* method, int32_t runArgument,
                               bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        run.sendRead(ID_read_trans1_lock_private_code);
        const int32_t entered = run.getOwnInt();
        run.putInt(ID_trans1_lock_access_code, entered);
        run.putOwnInt(0);
        const int32_t privateCode = run.getInt(ID_trans1_lock_private_code);
        decideAccessStatus(run, privateCode);
        run.end();
    });
}

// ---------------------------------------------------------------------------
// enter_access_code_PEA: the code comes from local_access_code and is sent first.

CDDObject* attr_enter_access_code_PEA(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::AccessClassLabel, DD_ACCESS_1, 14, "Set");
}

int32_t body_enter_access_code_PEA(CAttributeCalculation& calc, int32_t context, CDDObject* method, int32_t runArgument,
                                   bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        run.sendRead(ID_read_trans1_lock_private_code);
        const int32_t entered = run.getInt(ID_local_access_code);
        run.putInt(ID_trans1_lock_access_code, entered);
        run.sendWrite(ID_write_trans1_lock_access_code);
        run.putInt(ID_local_access_code, 0);
        const int32_t privateCode = run.getInt(ID_trans1_lock_private_code);
        decideAccessStatus(run, privateCode);
        run.end();
    });
}

// ---------------------------------------------------------------------------
// enter_private_code: the new code also goes to the variable whose action runs it.

CDDObject* attr_enter_private_code(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::ClassAccessLabel, DD_ACCESS_0, 14, "Set");
}

int32_t body_enter_private_code(CAttributeCalculation& calc, int32_t context, CDDObject* method, int32_t runArgument,
                                bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        int32_t newCode = run.getInt(ID_local_lock_private_code);
        run.putOwnInt(newCode);
        newCode = run.getInt(ID_local_lock_private_code);
        run.putInt(ID_trans1_lock_access_code, newCode);
        run.sendWrite(ID_write_trans1_lock_private_code);
        run.putInt(ID_local_lock_private_code, 0);
        run.end();
    });
}

// ---------------------------------------------------------------------------
// enter_private_code_PEA: the new code goes to trans1_lock_private_code by name.

CDDObject* attr_enter_private_code_PEA(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::AccessClassLabel, DD_ACCESS_1, 14, "Set");
}

int32_t body_enter_private_code_PEA(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                    int32_t runArgument, bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        int32_t newCode = run.getInt(ID_local_lock_private_code);
        run.putInt(ID_trans1_lock_private_code, newCode);
        newCode = run.getInt(ID_local_lock_private_code);
        run.putInt(ID_trans1_lock_access_code, newCode);
        run.sendWrite(ID_write_trans1_lock_private_code);
        run.putInt(ID_local_lock_private_code, 0);
        run.end();
    });
}
