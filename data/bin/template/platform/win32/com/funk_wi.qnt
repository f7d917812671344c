	%NAME% (%PARAMS%): %TYPE% is
		%FT%
%IMPL%
		end

