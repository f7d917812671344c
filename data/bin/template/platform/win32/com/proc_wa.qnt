	%NAME% (%PARAMS%) is
		%FT%
%IMPL%
		end

