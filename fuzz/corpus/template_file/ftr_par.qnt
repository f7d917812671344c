%NAME%: %TYPE%; 
