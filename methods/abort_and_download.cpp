// The abort message, the write-lock and upload pairs around the host's bulk
// transfers, the ident-number methods, the standard menu commands without
// statements, and the variable the abort message marks.
#include "items/common/Attributes.h"
#include "methods/MethodRun.h"

namespace {

// The English text comes first, followed by the other languages, each introduced by a |xx| marker;
// the whole string goes to prompt as a single argument.
const char* const kAbortText =
    "Process was aborted,\nsettings are possibly not completed.   |de|Vorgang wurde abgebrochen,\nEinstellungen sind "
    "möglicherweise nicht   vollständig.   |fr|Le procédé a été arrêté,\nles réglages sont probablement incomplets.   "
    "|it|Interruzione dell'operazione\nprobabilmente dovuta ad impostazioni   incomplete.  |es|Procedimiento "
    "interrumpido.\nEs posible que los ajustes no estén   completos.";

// Used only by method_WriteToDevice_PRE_WRITE, as the abort text when the remembered ident number
// differs from the diagnostic one; unlike kAbortText it carries only English and German segments.
const char* const kIdentNumberChangedText =
    "A parameter value controlling the 'Ident Number' was changed by the user.  Downloading this parameter value "
    "causes the device to abort the communication connection.   Please re-connect to the device and start the "
    "Download again.  |de|Ein Parameterwert der 'Ident Number' des Gerätes beeinflusst wurde vom Benutzer geändert.   "
    "Das Schreiben (Download) dieses Parameterwertes führt zu einem Abbruch der Kommunikationsverbindung durch das "
    "Gerät.   Bitte stellen Sie erneut eine Verbindung zum Gerät her und starten Sie nochmals den Download-Vorgang.";

// Write locking off: the device accepts the download.
constexpr int32_t kWriteLockingOff = 2457;
// Put into trans1_lock_access_status by pre_read_download_variables. It has the same value as
// kServiceAccess in access_codes.cpp, where decideAccessStatus grants it for the service code.
constexpr int32_t kServiceAccess = 2;

// A method without statements: the context is created, begun and deleted.
int32_t runWithoutStatements(const MethodFrame& frame) {
    // The body is an empty lambda, so only MethodRun::execute's own setup and teardown run, and
    // its return value is passed back unchanged. Every std_ menu command, SEPARATOR and method_set
    // use this helper.
    return MethodRun::execute(frame, [](MethodRun&) {});
}

}  // namespace

// ---------------------------------------------------------------------------
// local_abort: marked by the abort message; nothing in the plug-in reads it.

CDDObject* attr_local_abort(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // Each setter returns the builder, so the calls chain and done() yields the finished object.
    // The default of 0 holds until body_meth_abort puts 1.
    return CVariableAttributes(calc, context, object)
        .classFlags({12})
        .label("ABORT")
        .signedType(1, kNoRange)
        .defaultValue(0)
        .done();
}

// ---------------------------------------------------------------------------
// meth_abort

CDDObject* attr_meth_abort(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // Unlike the write-lock and ident methods below, this one carries a label and uses
    // DD_ACCESS_1. It shares the class value 14 with most methods in this file.
    return describeMethod(calc, context, object, SetterOrder::AccessClassLabel, DD_ACCESS_1, 14, "Cancel");
}

// The six parameters are packed, in this order, into the frame that MethodRun::execute takes;
// every body in this file passes them the same way.
int32_t body_meth_abort(CAttributeCalculation& calc, int32_t context, CDDObject* method, int32_t runArgument,
                        bool noAbort, IHostContext* host) {
    // The mark goes into local_abort before the prompt. setLocals gets an empty list, unlike the
    // hysteresis check, which hands named values to setLocals before its prompt.
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        run.putInt(ID_local_abort, 1);
        run.setLocals({});
        run.prompt(kAbortText);
        run.end();
    });
}

// ---------------------------------------------------------------------------
// meth_pre_write_lock

CDDObject* attr_meth_pre_write_lock(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // No label, DD_ACCESS_0 and the LabelClassAccess setter order; meth_post_write_lock is
    // described with exactly the same arguments.
    return describeMethod(calc, context, object, SetterOrder::LabelClassAccess, DD_ACCESS_0, 14, "");
}

int32_t body_meth_pre_write_lock(CAttributeCalculation& calc, int32_t context, CDDObject* method, int32_t runArgument,
                                 bool noAbort, IHostContext* host) {
    // The saved value is read from the _DIAGNOSTIC variable, not from phys_write_locking, which is
    // overwritten two lines later. The restore in meth_post_write_lock reads only _BACKUP.
    // Example: if _DIAGNOSTIC holds 5, _BACKUP becomes 5, and phys_write_locking becomes 2457 and
    // is sent; the post method later puts 5 back and sends it.
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        const int32_t locking = run.getInt(ID_phys_write_locking_DIAGNOSTIC);
        run.putInt(ID_phys_write_locking_BACKUP, locking);
        run.putInt(ID_phys_write_locking, kWriteLockingOff);
        run.sendWrite(ID_write_phys_write_locking);
        run.end();
    });
}

// ---------------------------------------------------------------------------
// meth_post_write_lock

CDDObject* attr_meth_post_write_lock(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::LabelClassAccess, DD_ACCESS_0, 14, "");
}

int32_t body_meth_post_write_lock(CAttributeCalculation& calc, int32_t context, CDDObject* method, int32_t runArgument,
                                  bool noAbort, IHostContext* host) {
    // Precondition: meth_pre_write_lock has run first in the same context; otherwise _BACKUP holds
    // whatever it held before, and that value is sent.
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        const int32_t locking = run.getInt(ID_phys_write_locking_BACKUP);
        run.putInt(ID_phys_write_locking, locking);
        run.sendWrite(ID_write_phys_write_locking);
    });
}

// ---------------------------------------------------------------------------
// pre_read_download_variables

CDDObject* attr_pre_read_download_variables(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // Class 2 here, where the write-lock pair uses 14, together with the LabelAccessClass setter
    // order; post_read_download_variables is described identically.
    return describeMethod(calc, context, object, SetterOrder::LabelAccessClass, DD_ACCESS_0, 2, "");
}

int32_t body_pre_read_download_variables(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                         int32_t runArgument, bool noAbort, IHostContext* host) {
    // Same save-then-override pattern as the write-lock pair, but nothing is sent: the status
    // changes only in the context. It stays at kServiceAccess until post_read_download_variables
    // restores the saved value.
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        const int32_t status = run.getInt(ID_trans1_lock_access_status);
        run.putInt(ID_trans1_lock_access_status_backup, status);
        run.putInt(ID_trans1_lock_access_status, kServiceAccess);
        run.end();
    });
}

// ---------------------------------------------------------------------------
// post_read_download_variables

CDDObject* attr_post_read_download_variables(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::LabelAccessClass, DD_ACCESS_0, 2, "");
}

int32_t body_post_read_download_variables(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                          int32_t runArgument, bool noAbort, IHostContext* host) {
    // Restores only from _backup, so pre_read_download_variables must have run first; the old
    // status is again not sent.
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        const int32_t status = run.getInt(ID_trans1_lock_access_status_backup);
        run.putInt(ID_trans1_lock_access_status, status);
        run.end();
    });
}

// ---------------------------------------------------------------------------
// method_phys_ident_number_remember

CDDObject* attr_method_phys_ident_number_remember(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // DD_ACCESS_1 here, where method_write_phys_ident_number and PRE_WRITE use DD_ACCESS_0.
    return describeMethod(calc, context, object, SetterOrder::LabelAccessClass, DD_ACCESS_1, 14, "");
}

int32_t body_method_phys_ident_number_remember(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                               int32_t runArgument, bool noAbort, IHostContext* host) {
    // The copy in _LOCAL is the value that both PRE_WRITE and method_write_phys_ident_number later
    // read.
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        const int32_t identNumber = run.getInt(ID_phys_ident_number);
        run.putInt(ID_phys_ident_number_LOCAL, identNumber);
        run.end();
    });
}

// ---------------------------------------------------------------------------
// method_write_phys_ident_number

CDDObject* attr_method_write_phys_ident_number(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::LabelClassAccess, DD_ACCESS_0, 14, "");
}

int32_t body_method_write_phys_ident_number(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                            int32_t runArgument, bool noAbort, IHostContext* host) {
    // Reached through run.runMethod from PRE_WRITE. It puts the remembered number back into
    // phys_ident_number and sends it with the write command.
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        const int32_t identNumber = run.getInt(ID_phys_ident_number_LOCAL);
        run.putInt(ID_phys_ident_number, identNumber);
        run.sendWrite(ID_write_phys_ident_number);
    });
}

// ---------------------------------------------------------------------------
// method_WriteToDevice_PRE_WRITE

CDDObject* attr_method_WriteToDevice_PRE_WRITE(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::LabelClassAccess, DD_ACCESS_0, 14, "");
}

int32_t body_method_WriteToDevice_PRE_WRITE(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                            int32_t runArgument, bool noAbort, IHostContext* host) {
    // Compares the remembered _LOCAL number with the _DIAGNOSTIC one. Example: local 3 and
    // diagnostic 3 return at once. Local 3 and diagnostic 4 run method_write_phys_ident_number,
    // which sends 3, and only then abort with kIdentNumberChangedText; the write comes before the
    // abort.
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        const int32_t local = run.getInt(ID_phys_ident_number_LOCAL);
        const int32_t diagnostic = run.getInt(ID_phys_ident_number_DIAGNOSTIC);
        if (local == diagnostic) return;  // nothing to write: the download goes on
        run.runMethod(ID_method_write_phys_ident_number);
        run.abortWithText(kIdentNumberChangedText);
    });
}

// ---------------------------------------------------------------------------
// The standard menu commands: labels only, no statements.

CDDObject* attr_std_NodeAddress(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // Every std_ command below is an attr/body pair. The attr passes only a label, with the
    // AccessClassLabel order, DD_ACCESS_1 and class 14; the body runs no statements through
    // runWithoutStatements.
    return describeMethod(calc, context, object, SetterOrder::AccessClassLabel, DD_ACCESS_1, 14,
                          "Set Address...  |de|Adresse vergeben...  |fr|Attribuer adresse...  |it|Assegna indirizzo "
                          "...  |es|&Asignar dirección...");
}

int32_t body_std_NodeAddress(CAttributeCalculation& calc, int32_t context, CDDObject* method, int32_t runArgument,
                             bool noAbort, IHostContext* host) {
    return runWithoutStatements({calc, context, method, runArgument, noAbort, host});
}

CDDObject* attr_std_LoadinDevice(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::AccessClassLabel, DD_ACCESS_1, 14,
                          "Load to &Device  |de|Laden in &Gerät  |fr|Charger dans l'&appareil  |it|&Carica nel "
                          "dispositivo  |es|Cargar en &aparato");
}

int32_t body_std_LoadinDevice(CAttributeCalculation& calc, int32_t context, CDDObject* method, int32_t runArgument,
                              bool noAbort, IHostContext* host) {
    return runWithoutStatements({calc, context, method, runArgument, noAbort, host});
}

CDDObject* attr_std_LoadinPC(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::AccessClassLabel, DD_ACCESS_1, 14,
                          "Load to &PG/PC  |de|Laden in &PG/PC  |fr|Charger dans &PG/PC  |it|Carica &nel PG/PC  "
                          "|es|Cargar en &PG/PC");
}

int32_t body_std_LoadinPC(CAttributeCalculation& calc, int32_t context, CDDObject* method, int32_t runArgument,
                          bool noAbort, IHostContext* host) {
    return runWithoutStatements({calc, context, method, runArgument, noAbort, host});
}

CDDObject* attr_std_Funktionsleiste(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::AccessClassLabel, DD_ACCESS_1, 14,
                          "&Toolbar  |de|&Funktionsleiste  |fr|Barre d'o&utils  |it|&Barra degli strumenti  "
                          "|es|Barra de &herramientas");
}

int32_t body_std_Funktionsleiste(CAttributeCalculation& calc, int32_t context, CDDObject* method, int32_t runArgument,
                                 bool noAbort, IHostContext* host) {
    return runWithoutStatements({calc, context, method, runArgument, noAbort, host});
}

CDDObject* attr_std_Statuszeile(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::AccessClassLabel, DD_ACCESS_1, 14,
                          "&Status Bar  |de|&Statuszeile  |fr|Ba&rre d'état  |it|Barra di st&ato  |es|Barra de "
                          "&estado");
}

int32_t body_std_Statuszeile(CAttributeCalculation& calc, int32_t context, CDDObject* method, int32_t runArgument,
                             bool noAbort, IHostContext* host) {
    return runWithoutStatements({calc, context, method, runArgument, noAbort, host});
}

CDDObject* attr_std_Update(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // Each language segment of this label ends in a tab followed by F5.
    return describeMethod(calc, context, object, SetterOrder::AccessClassLabel, DD_ACCESS_1, 14,
                          "&Update\tF5  |de|A&ktualisieren\tF5  |fr|A&ctualiser\tF5  |it|&Aggiorna\tF5  "
                          "|es|A&ctualizar\tF5");
}

int32_t body_std_Update(CAttributeCalculation& calc, int32_t context, CDDObject* method, int32_t runArgument,
                        bool noAbort, IHostContext* host) {
    return runWithoutStatements({calc, context, method, runArgument, noAbort, host});
}

CDDObject* attr_SEPARATOR(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // The label is a single space, not the empty string passed by the write-lock and ident
    // methods.
    return describeMethod(calc, context, object, SetterOrder::AccessClassLabel, DD_ACCESS_1, 14, " ");
}

int32_t body_SEPARATOR(CAttributeCalculation& calc, int32_t context, CDDObject* method, int32_t runArgument,
                       bool noAbort, IHostContext* host) {
    return runWithoutStatements({calc, context, method, runArgument, noAbort, host});
}

CDDObject* attr_method_set(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // Alone among these commands it also passes a help text, which is why it uses the
    // AccessClassLabelHelp setter order.
    return describeMethod(calc, context, object, SetterOrder::AccessClassLabelHelp, DD_ACCESS_1, 14,
                          "Transfer  |de|Übertragen  |fr|Transférer  |it|Trasferisci  |es|Transferir",
                          "Transfer: Transfers the inputs to the field device  |de|Übertragen: Überträgt Eingaben "
                          "zum Feldgerät.  |fr|Transférer : transfère les entrées à l'appareil de terrain.  "
                          "|it|Trasferisci: Trasferisce dati all'apparecchio di campo.  |es|Transferir: transfiere "
                          "entradas al aparato de campo.");
}

int32_t body_method_set(CAttributeCalculation& calc, int32_t context, CDDObject* method, int32_t runArgument,
                        bool noAbort, IHostContext* host) {
    return runWithoutStatements({calc, context, method, runArgument, noAbort, host});
}
