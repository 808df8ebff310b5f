// (online_analog_input_tabs)
