import { useSignIn } from '../hooks/use-sign-in';
import { BusinessChoice } from './BusinessChoice';
import { LoginBackdrop } from './LoginBackdrop';
import { SignInForm } from './SignInForm';
import { VerificationCode } from './VerificationCode';

function ProductLogo() {
  return (
    <div className="flex items-center gap-3">
      <img src="/favicon.svg" alt="" className="h-11 w-11 rounded-xl shadow-lg shadow-pink-900/40" />
      <span className="text-4xl font-bold tracking-tight text-white">Quor</span>
    </div>
  );
}

/** The sign-in screen: the form, then the business choice or the code when the back office asks. */
export function LoginPage() {
  const { view, submit, sendCode, choose, leaveBusinessChoice } = useSignIn();

  return (
    <main className="relative flex min-h-screen items-center justify-center overflow-hidden bg-neutral-950 px-6 py-10">
      <LoginBackdrop />
      <div className="relative grid w-full max-w-5xl items-center gap-12 md:grid-cols-2">
        <section className="grid gap-4 text-white">
          <h1 className="text-4xl font-bold md:text-5xl">¡Hola de nuevo!</h1>
          <p className="text-lg text-white/70">Te damos la bienvenida a</p>
          <ProductLogo />
          <p className="text-white/70">Por favor, inicia sesión para continuar.</p>
        </section>
        <section className="w-full max-w-md justify-self-center rounded-2xl bg-white p-8 shadow-2xl shadow-black/40 md:justify-self-end">
          {view.view === 'form' && <SignInForm onSubmit={submit} />}
          {view.view === 'business' && <BusinessChoice answer={view.answer} onChoose={choose} onLeave={leaveBusinessChoice} />}
          {view.view === 'code' && <VerificationCode onSend={sendCode} />}
        </section>
      </div>
    </main>
  );
}
