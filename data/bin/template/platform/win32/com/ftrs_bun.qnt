feature {%CONSTR%} -- %COMMENT%

