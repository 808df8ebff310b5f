// Channel 1's access lock, which governs both channels: the access code last
// entered, the customer's private code, the access level, the entry fields the
// user types a code into, and the backups the download list uses.
//
// The callbacks describe the code variables only: no code the user enters
// passes through them, and the service access code never reaches an item.
#include "items/common/Attributes.h"
#include "items/common/DeviceMenuTexts.h"
#include "items/common/Tables.h"
#include "items/transducer_block_1/Functions.h"

namespace {


// phys_measid of the model 44, which leaves the factory with a customer code of its own.
constexpr int32_t kModel44 = 16;
// The customer codes the device leaves the factory with; the customer is
// expected to change them, and the entry methods compare with the code read
// from the device, not with these.
constexpr int32_t kFactoryPrivateCodeModel44 = 44;
constexpr int32_t kFactoryPrivateCode = 47;

constexpr int32_t kLocked = 0;
constexpr int32_t kCustomerAccess = 1;
constexpr int32_t kServiceAccess = 2;
constexpr int32_t kAdministratorAccess = 3;

// A code as a 16-bit signed number without range, default 0.
CVariableAttributes& code(CVariableAttributes& v) { return v.signedType(2, kNoRange).defaultValue(0); }

// The access level and its backup: every level is offered at every request.
CVariableAttributes& accessLevel(CVariableAttributes& v) {
    return v.label(kStatusAccessLabel)
        .help("Status access")
        .classFlags({12})
        .enumType(1, 0).defaultValue(kCustomerAccess)
        .enumerator(kLocked, "Locked  |de|Verriegelt  |fr|Verrouillé  |it|Bloccato")
        .enumerator(kCustomerAccess, "Access customer  |de|Zugriff Kunde  |fr|Accès client  |it|Accesso cliente")
        .enumerator(kServiceAccess, "Access service  |de|Zugriff Service  |fr|Accès service  |it|Accesso servizio")
        .enumerator(kAdministratorAccess, "Access administrator")
        .readWrite();
}

const CCommandRow kCommands[] = {
    {ID_read_trans1_lock_access_code, kRead, onBlock(ID_transducer_block_1, 64), {ID_trans1_lock_access_code}},
    {ID_write_trans1_lock_access_code, kWrite, onBlock(ID_transducer_block_1, 64), {ID_trans1_lock_access_code}},
    {ID_read_trans1_lock_private_code, kRead, onBlock(ID_transducer_block_1, 65), {ID_trans1_lock_private_code}},
    {ID_write_trans1_lock_private_code, kWrite, onBlock(ID_transducer_block_1, 65), {ID_trans1_lock_private_code}},
    // The methods set the level in the host; the device only reports it.
    {ID_read_trans1_lock_access_status, kRead, onBlock(ID_transducer_block_1, 66), {ID_trans1_lock_access_status}},
};

}  // namespace

void registerTrans1AccessLockRows(CFunctionTables& tables) { registerRows(tables, kCommands); }

// The access code last entered, as the device keeps it.
CDDObject* attr_trans1_lock_access_code(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label(kAccessCodeLabel).help("Access code").classFlags({14});
    return code(v).readWrite().done();
}

// The entry field: its method sends the code on and clears the field.
CDDObject* attr_local_access_code(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label(kAccessCodeLabel).help("Access code").classFlags({12});
    return code(v).readWrite().actions(ActionKind::PostEdit, {ID_enter_access_code_PEA}).done();
}

CDDObject* attr_trans1_lock_access_code_BACKUP(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label(kAccessCodeLabel).help("Access code").classFlags({12});
    return code(v).readWrite().done();
}

CDDObject* attr_trans1_lock_access_status(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return accessLevel(v).done();
}

// Keeps the level while the download list is read at service access.
CDDObject* attr_trans1_lock_access_status_backup(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return accessLevel(v).done();
}

// The entry field for a new private code; it leaves its handling as declared.
CDDObject* attr_local_lock_private_code(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label(kDefinePrivateCodeLabel).help("Define private code").classFlags({12});
    return code(v).actions(ActionKind::PostEdit, {ID_enter_private_code_PEA}).done();
}

// The customer's private code; its default is the model's factory code.
CDDObject* attr_trans1_lock_private_code(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label(kDefinePrivateCodeLabel).help("Define private code").classFlags({14}).signedType(2, kNoRange);
    if (v.value(ID_phys_measid) == kModel44) {
        v.defaultValue(kFactoryPrivateCodeModel44);
    } else {
        v.defaultValue(kFactoryPrivateCode);
    }
    return v.readWrite().actions(ActionKind::PostEdit, {ID_enter_private_code}).done();
}
