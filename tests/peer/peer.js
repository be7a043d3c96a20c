// An independent server of the game's protocol, for the client's peer test. It greets with a signed token, checks the
// client's answer, and answers the load request by the player's name: "ban", "reset", "restore" and "expire" script
// those verdicts, any other name is a new player. It prints {"port":..,"pid":..} once listening and stops by itself.
'use strict';
const http = require('http');
const jwt = require('jsonwebtoken');
const io = require('socket.io');

const key = process.argv[2];
const lifetimeSeconds = 3600;
const stopAfterMs = 120000;

const server = http.createServer();
const sockets = io(server, { path: '/socket.io/', transports: ['websocket'], pingInterval: 2000, pingTimeout: 2000 });

function token(sid) {
  return jwt.sign({ sid }, key, { algorithm: 'HS512', expiresIn: lifetimeSeconds });
}

function identified(data) {
  return data && typeof data === 'object' && typeof data.google_play_id === 'string' && data.google_play_id !== '' &&
    typeof data.save_number === 'number' && typeof data.game_version === 'string';
}

sockets.on('connection', (socket) => {
  let sid = 'peer-' + Math.random().toString(16).slice(2);
  let verified = false;
  let expiredOnce = false;
  const records = new Map();
  socket.emit('TEST', { jwt: token(sid) });

  socket.on('VERIFICATION', (data, ack) => {
    try {
      const payload = jwt.verify(data.encrypted, key, { algorithms: ['HS512'] });
      verified = payload.sid === sid && payload.success === 1 && identified(data);
    } catch (error) {
      verified = false;
    }
    ack({ status: verified ? 1 : 0 });
  });

  socket.on('NEW_TOKEN', () => {
    sid = 'peer-' + Math.random().toString(16).slice(2);
    socket.emit('VERIFYNEWTOKEN', { jwt: token(sid) });
  });

  function answer(event, handler) {
    socket.on(event, (data, ack) => {
      if (typeof ack !== 'function') return;
      if (!verified) return ack({ status: 3 });
      if (!identified(data)) return ack({ status: 0, description: 'no identity' });
      ack(handler(data));
    });
  }

  answer('GET_USER', (data) => {
    switch (data.username) {
      case 'ban':
        return { status: 0, code: 2, description: 'banned' };
      case 'reset':
        return { status: 0, code: 9, description: 'RESET USER' };
      case 'restore':
        return {
          status: 1, code: 0, username: 'restore', ban_type: -1, save_number: 3,
          game_data: JSON.stringify({ Cash: 500, Gold: 60, LocalKayitVersiyon: 3 }),
          data_to_restore: { cars: [], gold: 10, cash: 20, xp: 30 },
        };
      case 'expire':
        if (!expiredOnce) {
          expiredOnce = true;
          return { status: 3 };
        }
        return { status: 2, description: 'no_user' };
      default: {
        const stored = records.get(data.google_play_id);
        if (!stored) return { status: 2, description: 'no_user', user_id: 'peer-user', idnumber: '7' };
        return { status: 1, code: 0, ban_type: -1, username: data.username, ...stored };
      }
    }
  });

  answer('SET_USER', (data) => {
    const fresh = !records.has(data.google_play_id);
    records.set(data.google_play_id, { save_number: data.save_number, game_data: data.game_data });
    return { status: 1, description: fresh ? 'new_user' : 'saved', save_number: data.save_number };
  });
  answer('DATA_RESTORE', () => ({ status: 1 }));
  answer('GET_SERVER_TIME', () => ({ status: 1, time: new Date().toISOString() }));
  answer('REDIS_EXPIRE', () => ({ status: 1, code: 0, time: new Date().toISOString() }));
  answer('RESET_DATABASE', () => ({ status: 1 }));
});

server.listen(0, '127.0.0.1', () => {
  process.stdout.write(JSON.stringify({ port: server.address().port, pid: process.pid }) + '\n');
});
setTimeout(() => process.exit(0), stopAfterMs).unref();
process.on('SIGTERM', () => process.exit(0));
