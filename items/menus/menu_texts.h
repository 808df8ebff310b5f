// Labels that several menus of the menu tree show word for word: the standard
// view's pages (offline and online alike), the device's and the host's menus.
#pragma once

// The standard view's root.
inline constexpr const char* kStandardViewLabel =
    "Standard View (manufacturer specific table)  |de|Standard Ansicht (herstellerspezifische Tabelle)  "
    "|fr|Standard Affichage (fabricant spécifique)  |it|Standard Visualizza (costruttore specifico)";
inline constexpr const char* kMeasuredVariablesLabel = "Measured variables  |de|Messgrössen";
inline constexpr const char* kMeasuringValuesLabel = "Measuring values  |de|Messwerte";

// The values calculated from both channels: the view's page and their displays.
inline constexpr const char* kCalculatedMainValuesLabel = "Calculated main values  |de|Berechnete Hauptwerte";
inline constexpr const char* kSystemUnitsLabel = "System units  |de|Systemeinheiten";

// The settings page of a branch.
inline constexpr const char* kConfigurationLabel = "Configuration  |de|Einstellungen";
inline constexpr const char* kAdditionalConfigurationLabel = "Additional configuration  |de|Zusatz Einstellungen";

// The operating page of a branch.
inline constexpr const char* kOperationLabel = "Operation  |de|Betrieb";

// The local display's branch and its pages.
inline constexpr const char* kUserInterfaceLabel = "User interface  |de|Anzeige";
inline constexpr const char* kControlLabel = "Control  |de|Bedienung";
inline constexpr const char* kMultiplexLabel = "Multiplex  |de|Multiplex";
inline constexpr const char* kMainLineLabel = "Main line  |de|Hauptzeile";
inline constexpr const char* kAdditionLineLabel = "Addition line  |de|Zusatzzeile";
inline constexpr const char* kInformationLineLabel = "Information line  |de|Information";
inline constexpr const char* kBasicConfigurationLabel = "Basic configuration  |de|Grundeinstellungen";
inline constexpr const char* kUnLockingLabel = "Un-/Locking  |de|Ent/Verriegelung";

// The basic-function branch and its bus pages.
inline constexpr const char* kBasicFunctionLabel = "Basic function  |de|Grundfunktion";
inline constexpr const char* kProfibusLabel = "PROFIBUS  |de|PROFIBUS";
inline constexpr const char* kTotalizerLabel = "Totalizer  |de|Summenzähler";
inline constexpr const char* kInformationLabel = "Information  |de|Information";

// The ident-number selection; the German text is the English one.
inline constexpr const char* kSelectionGsdLabel = "Selection GSD  |de|Selection GSD";

// Each channel's parameter pages.
inline constexpr const char* kProcessParameterCh1Label = "Processparameter CH1  |de|Prozessparameter K1";
inline constexpr const char* kProcessParameterCh2Label = "Processparameter CH2  |de|Prozessparameter K2";
inline constexpr const char* kSystemParameterCh1Label = "System parameter CH1  |de|Systemparameter K1";
inline constexpr const char* kSystemParameterCh2Label = "System parameter CH2  |de|Systemparameter K2";
inline constexpr const char* kSensorDataCh1Label = "Sensor data CH1  |de|Aufnehmer-Daten K1";
inline constexpr const char* kSensorDataCh2Label = "Sensor data CH2  |de|Aufnehmer-Daten K2";
inline constexpr const char* kAdjustmentLabel = "Adjustment  |de|Abgleich";
inline constexpr const char* kSensorParameterLabel = "Sensor Parameter  |de|Aufnehmer Parameter";
inline constexpr const char* kCalibrationDataLabel = "Calibration data  |de|Kalibrierdaten";

// The supervision and service branches.
inline constexpr const char* kSupervisionLabel = "Supervision  |de|Überwachung";
inline constexpr const char* kSystemLabel = "System  |de|System";
inline constexpr const char* kSystemCh2Label = "System CH2  |de|System K2";
inline constexpr const char* kVersionInfoLabel = "Version info  |de|Version-Info";
inline constexpr const char* kSensorLabel = "Sensor  |de|Aufnehmer";
inline constexpr const char* kAmplifierLabel = "Amplifier  |de|Verstärker";
inline constexpr const char* kQPackLabel = "Q-Pack  |de|Q-Pack";
inline constexpr const char* kIoModuleLabel = "I/O Module  |de|A/E Module";
inline constexpr const char* kServiceAnalysisLabel = "Service & Analysis  |de|Service & Analyse";
inline constexpr const char* kTimeMeasurementCh1Label = "Time measurement CH1  |de|Zeitmessung K1";
inline constexpr const char* kTimeMeasurementCh2Label = "Time measurement CH2  |de|Zeitmessung K2";
inline constexpr const char* kAmplifierOperationCh1Label = "Amplifier operation CH1  |de|Verstärker Betrieb K1";
inline constexpr const char* kAmplifierOperationCh2Label = "Amplifier operation CH2  |de|Verstärker Betrieb K2";

// The measured-value display menu of the device and of the host.
inline constexpr const char* kDisplayMenuLabel =
    "Display  |de|Meßwertanzeige  |fr|Affichage des valeurs de mesure  |it|Visualizza valori di misura/processo  "
    "|es|Visualizar valores medidos";
inline constexpr const char* kAlarmStatesLabel =
    "Alarm States  |de|Alarmstatus  |fr|Etat d'alarme  |it|Stato dell'allarme  |es|Estado de la alarma";

// The device's own name, three blanks before the German tag.
inline constexpr const char* kUltrasonicFlowmeterLabel =
    "Ultrasonic Flowmeter   |de|Ultraschall Durchflußmeßeinrichtung  |fr|Dispositif de mesure du débit ultra-sons  "
    "|it|Misuratore di portata ultrasuoni  |sp|Caudalímetro ultrasonidos";

// The physical block's pages, offline and online.
inline constexpr const char* kIdentificationLabel =
    "Identification  |de|Identifikation  |fr|Identification  |it|Identificazione  |es|Identificación";
inline constexpr const char* kOperationUnitLabel =
    "Operation Unit  |de|Betriebseinheit  |fr|Unité de commande  |it|Unità operativa  |es|Unidad operativa";
inline constexpr const char* kDeviceLabel = "Device  |de|Gerät  |fr|Appareil  |it|Dispositivo  |es|Aparato";
inline constexpr const char* kCertificatesLabel =
    "Certificates and Approvals  |de|Zertifikate und Zulassungen  |fr|Certificats et homologations  "
    "|it|Certificati e omologazioni  |es|Certificados y homologaciones";
