# The fastest R way of each operation that the benchmarks hold to R, on
# 1,000,000 generated records of the same shapes: the median of five runs in
# milliseconds, one line per operation, to set beside the program's figures
# printed by the benchmarks named on each line. Needs collapse and
# data.table (make bench installs them).
suppressPackageStartupMessages({
    library(collapse)
    library(data.table)
})

n <- 1000000L
set.seed(2026)

mediana_ms <- function(f, veces = 5L) {
    t <- numeric(veces)
    for (i in seq_len(veces)) {
        gc(FALSE)
        t[i] <- system.time(f())[["elapsed"]] * 1000
    }
    median(t)
}

informar <- function(operacion, benchmark, ms) {
    cat(sprintf("%-55s %10.1f ms  (%s)\n", operacion, ms, benchmark))
}

# Aggregate four codes of one digit into a numeric code.
c1 <- sample.int(9L, n, TRUE); c2 <- sample.int(9L, n, TRUE)
c3 <- sample.int(9L, n, TRUE); c4 <- sample.int(9L, n, TRUE)
informar("aggregate four codes into a numeric code", "bench_agregar_variables BM_RazonAgregarNumerica",
         mediana_ms(function() ((c1 * 10 + c2) * 10 + c3) * 10 + c4))

# Chi-square of a 5 x 5 table with its counting.
a <- sample.int(5L, n, TRUE); b <- sample.int(5L, n, TRUE)
informar("chi-square of a 5 x 5 table with its counting", "bench_pruebas_asociacion BM_RazonJhiCuadrado",
         mediana_ms(function() {
             tabla <- matrix(tabulate((a - 1L) * 5L + b, 25L), 5L, 5L)
             suppressWarnings(chisq.test(tabla, correct = FALSE))$statistic
         }))

# 200 crossings of 40 row by 5 column variables, each with its chi-square.
filas <- lapply(1:40, function(i) sample.int(5L, n, TRUE))
columnas <- lapply(1:5, function(i) sample.int(4L, n, TRUE))
informar("association tests of 40 x 5 variables", "bench_pruebas_asociacion BM_RazonPruebasAsociacion",
         mediana_ms(function() {
             for (f in filas) for (k in columnas) {
                 tabla <- matrix(tabulate((f - 1L) * 4L + k, 20L), 4L, 5L)
                 suppressWarnings(chisq.test(tabla, correct = FALSE))
             }
         }, 3L))

# The seven statistics per household into every record: 300,000 households,
# the first 300,000 records one of each, the others spread at random.
hogar <- c(seq_len(300000L), sample.int(300000L, n - 300000L, TRUE))
gasto <- round(runif(n, 0, 1000) * 100) / 100
informar("statistics per household into every record", "bench_funciones_grupos BM_FuncionesGrupos",
         mediana_ms(function() {
             g <- GRP(hogar, sort = FALSE)
             list(fsum(gasto, g, TRA = "replace_fill"), fmax(gasto, g, TRA = "replace_fill"),
                  fmin(gasto, g, TRA = "replace_fill"), fmean(gasto, g, TRA = "replace_fill"),
                  fsd(gasto, g, TRA = "replace_fill"), fvar(gasto, g, TRA = "replace_fill"),
                  fnobs(gasto, g, TRA = "replace_fill"))
         }))

# Recode a code of 1 to 10 into 5 groups.
p <- sample.int(10L, n, TRUE)
informar("recode into 5 groups", "bench_recodificar BM_RazonRecodificar",
         mediana_ms(function() findInterval(p, c(1, 3, 5, 7, 9))))

# Mean, deviation and quartiles of 10 numeric variables.
x <- as.data.frame(replicate(10, rnorm(n)))
informar("descriptives of 10 variables (mean, sd, quartiles)", "bench_univariado BM_DescriptivosNormales10",
         mediana_ms(function() {
             list(fmean(x), fsd(x), fnth(x, 0.25), fmedian(x), fnth(x, 0.75))
         }))

# Compute over numeric variables into a new one.
dt <- data.table(X11 = runif(n), X12 = runif(n))
informar("compute RES2:=(X11+X12)*2", "bench_calcular_variables BM_RazonCalcularNueva",
         mediana_ms(function() dt[, RES2 := (X11 + X12) * 2]))

# Raking on 3 variables of 2, 4 and 3 codes, 10 iterations.
g <- list(sample.int(2L, n, TRUE), sample.int(4L, n, TRUE), sample.int(3L, n, TRUE))
objetivos <- list(c(48, 52), c(20, 30, 28, 22), c(40, 35, 25))
informar("raking on 3 variables, 10 iterations", "bench_equilibrar BM_EquilibrarDirectas",
         mediana_ms(function() {
             w <- rep(1, n)
             for (i in 1:10) for (v in 1:3) {
                 m <- fsum(w, g[[v]])
                 w <- w * (objetivos[[v]] / m)[g[[v]]]
             }
             w
         }, 3L))

# Delete half the records of three columns by a condition.
tres <- data.table(K1 = sample.int(10L, n, TRUE) - 1L, K2 = runif(n), X = as.numeric(seq_len(n)))
informar("delete half the records", "bench_registros BM_RazonBorrarMitad",
         mediana_ms(function() tres[K1 >= 5L]))

# Save 50 variables of 1,000,000 records.
cincuenta <- as.data.table(lapply(1:50, function(v) if (v %% 3 == 2) runif(n) else sample.int(9L, n, TRUE)))
fichero <- tempfile(fileext = ".rds")
informar("save 50 variables", "bench_fichero_estudio BM_RazonGuardar",
         mediana_ms(function() saveRDS(cincuenta, fichero, compress = FALSE), 3L))
unlink(fichero)
