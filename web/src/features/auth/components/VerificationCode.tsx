import { useState } from 'react';
import { LoadingButton } from '@/ui/button';
import { useAuthStore } from '@/services/session/auth-store';
import { CodeInput } from './CodeInput';
import { signInActionClass } from './sign-in-action';

const codeLength = 5;

/** Asks for the code e-mailed to the user; "Enviar" sends the last complete code typed. */
export function VerificationCode({ onSend }: { onSend: (code: string) => void }) {
  const loading = useAuthStore((state) => state.loading);
  const generic = useAuthStore((state) => state.error.generic);
  const [code, setCode] = useState('');

  return (
    <div className="grid gap-5">
      <div className="grid gap-1">
        <h2 className="text-xl font-semibold text-slate-900">Introduce tu código</h2>
        <p className="text-sm text-slate-500">Introduce el código que te hemos enviado a tu correo electrónico.</p>
      </div>
      <CodeInput length={codeLength} onChange={setCode} loading={loading} />
      {generic && <p className="rounded-md bg-red-50 px-2 py-1 text-xs text-red-700">{generic}</p>}
      <LoadingButton loading={loading} disabled={code.length !== codeLength} onClick={() => onSend(code)} className={signInActionClass}>
        Enviar
      </LoadingButton>
    </div>
  );
}
