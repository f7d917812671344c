	%CLASS%
		redefine
	%REDEFINE%
		end
