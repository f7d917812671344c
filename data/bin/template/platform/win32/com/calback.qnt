external
	-- Window procedure of the controls.
	%CLASS_NAME%: "%CALBACK%"
