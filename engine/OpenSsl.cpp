/*
 * Loads libcrypto and libssl on the first call of Ssl() and fills one table of function pointers
 * that callers share from then on. Binding runs through the whole list before errors are looked
 * at, so the table is handed out only after both libraries have reported no error. Otherwise the
 * process ends here, which is why callers use the members without testing them for null.
 */
#include "engine/OpenSsl.h"

#include <cstdlib>
#include <string>

#include "engine/Log.h"
#include "engine/SharedLibrary.h"

namespace engine {

const OpenSsl& Ssl() {
    // A function-local static is initialised once even when several threads arrive together; the
    // others wait until the table is complete. It is allocated and never deleted, so code running
    // during static destruction can still call through it.
    static const OpenSsl* const ssl = new OpenSsl([] {
        OpenSsl s;
        // The pointers bound below outlive these two locals, so the libraries have to stay loaded
        // after the lambda returns.
        SharedLibrary crypto("libcrypto.so.3");
        SharedLibrary tls("libssl.so.3");
        // The member gives the function's type, taken from the OpenSSL headers, and the string
        // gives the symbol to look up. The compiler cannot check that the two agree. A new
        // function needs both a member in OpenSsl and a line here, or its pointer stays null.
        crypto.Bind(s.CRYPTO_memcmp, "CRYPTO_memcmp");
        crypto.Bind(s.ERR_clear_error, "ERR_clear_error");
        crypto.Bind(s.ERR_error_string_n, "ERR_error_string_n");
        crypto.Bind(s.ERR_get_error, "ERR_get_error");
        crypto.Bind(s.ERR_peek_error, "ERR_peek_error");
        crypto.Bind(s.EVP_CIPHER_CTX_free, "EVP_CIPHER_CTX_free");
        crypto.Bind(s.EVP_CIPHER_CTX_new, "EVP_CIPHER_CTX_new");
        crypto.Bind(s.EVP_DecodeBlock, "EVP_DecodeBlock");
        crypto.Bind(s.EVP_DecryptFinal_ex, "EVP_DecryptFinal_ex");
        crypto.Bind(s.EVP_DecryptInit_ex, "EVP_DecryptInit_ex");
        crypto.Bind(s.EVP_DecryptUpdate, "EVP_DecryptUpdate");
        crypto.Bind(s.EVP_Digest, "EVP_Digest");
        crypto.Bind(s.EVP_DigestFinal_ex, "EVP_DigestFinal_ex");
        crypto.Bind(s.EVP_DigestInit_ex, "EVP_DigestInit_ex");
        crypto.Bind(s.EVP_DigestUpdate, "EVP_DigestUpdate");
        crypto.Bind(s.EVP_EncryptFinal_ex, "EVP_EncryptFinal_ex");
        crypto.Bind(s.EVP_EncryptInit_ex, "EVP_EncryptInit_ex");
        crypto.Bind(s.EVP_EncryptUpdate, "EVP_EncryptUpdate");
        crypto.Bind(s.EVP_MD_CTX_free, "EVP_MD_CTX_free");
        crypto.Bind(s.EVP_MD_CTX_new, "EVP_MD_CTX_new");
        crypto.Bind(s.EVP_aes_128_ecb, "EVP_aes_128_ecb");
        crypto.Bind(s.EVP_md5, "EVP_md5");
        crypto.Bind(s.EVP_sha256, "EVP_sha256");
        crypto.Bind(s.HMAC, "HMAC");
        crypto.Bind(s.OPENSSL_buf2hexstr_ex, "OPENSSL_buf2hexstr_ex");
        crypto.Bind(s.RAND_bytes, "RAND_bytes");
        crypto.Bind(s.X509_VERIFY_PARAM_set1_ip_asc, "X509_VERIFY_PARAM_set1_ip_asc");
        crypto.Bind(s.X509_verify_cert_error_string, "X509_verify_cert_error_string");
        // From here on the symbols come from libssl; each has to be bound from the library that
        // exports it.
        tls.Bind(s.SSL_CTX_check_private_key, "SSL_CTX_check_private_key");
        tls.Bind(s.SSL_CTX_ctrl, "SSL_CTX_ctrl");
        tls.Bind(s.SSL_CTX_free, "SSL_CTX_free");
        tls.Bind(s.SSL_CTX_load_verify_locations, "SSL_CTX_load_verify_locations");
        tls.Bind(s.SSL_CTX_new, "SSL_CTX_new");
        tls.Bind(s.SSL_CTX_set_verify, "SSL_CTX_set_verify");
        tls.Bind(s.SSL_CTX_use_PrivateKey_file, "SSL_CTX_use_PrivateKey_file");
        tls.Bind(s.SSL_CTX_use_certificate_chain_file, "SSL_CTX_use_certificate_chain_file");
        tls.Bind(s.SSL_ctrl, "SSL_ctrl");
        tls.Bind(s.SSL_do_handshake, "SSL_do_handshake");
        tls.Bind(s.SSL_free, "SSL_free");
        tls.Bind(s.SSL_get0_param, "SSL_get0_param");
        tls.Bind(s.SSL_get_error, "SSL_get_error");
        tls.Bind(s.SSL_get_verify_result, "SSL_get_verify_result");
        tls.Bind(s.SSL_has_pending, "SSL_has_pending");
        tls.Bind(s.SSL_is_init_finished, "SSL_is_init_finished");
        tls.Bind(s.SSL_new, "SSL_new");
        tls.Bind(s.SSL_read, "SSL_read");
        tls.Bind(s.SSL_set1_host, "SSL_set1_host");
        tls.Bind(s.SSL_set_accept_state, "SSL_set_accept_state");
        tls.Bind(s.SSL_set_connect_state, "SSL_set_connect_state");
        tls.Bind(s.SSL_set_fd, "SSL_set_fd");
        tls.Bind(s.SSL_shutdown, "SSL_shutdown");
        tls.Bind(s.SSL_write, "SSL_write");
        tls.Bind(s.TLS_client_method, "TLS_client_method");
        tls.Bind(s.TLS_server_method, "TLS_server_method");
        // The libcrypto error is reported first, and the libssl one only when libcrypto is fine.
        if (const std::string& error = crypto.ok() ? tls.error() : crypto.error(); !error.empty()) {
            Log::Error("[OpenSSL] {0}: the program cannot go on without it", error);
            // Ends the process at once, without exit handlers or static destructors, as the static
            // above is still being initialised.
            std::_Exit(127);
        }
        return s;
    }());
    return *ssl;
}

}  // namespace engine
